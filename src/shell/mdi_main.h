#pragma once
// The main window: a multiple-document area in which every window but the
// splash and the flash cards opens.

#include "platform/form.h"

class QMdiArea;

class MDI_MAIN final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "MDI_MAIN";
    MDI_MAIN();

    QMdiArea* area() const { return m_area; }

protected:
    void form_query_unload(bool& cancel, int unload_mode) override;

private:
    QMdiArea* m_area;
};
