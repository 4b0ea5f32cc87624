#pragma once
// Windows with the original's lifecycle: Load runs once while loaded, Show,
// Hide, Unload (QueryUnload with cancel and unload mode, then Unload with
// cancel, then destruction), Activate, Resize. A registry holds the one
// instance of each window class by name. MDI children live in the main
// window's QMdiArea; other windows are top level.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

// Unload modes: closing from the frame is 0, closing by code is 1.
inline constexpr int unload_from_frame = 0;
inline constexpr int unload_by_code = 1;

enum class FormKind { MdiChild, TopLevel };

// Twips to pixels: 15 twips per pixel at 96 dpi, scaled with the screen's logical DPI.
int twips(int value);
int to_twips(int pixels);

class Form : public QWidget {
    Q_OBJECT

public:
    Form(const QString& name, FormKind kind);
    ~Form() override;
    Q_DISABLE_COPY_MOVE(Form)

    const QString& form_name() const { return m_name; }
    FormKind kind() const { return m_kind; }
    bool is_loaded() const { return m_loaded && !m_unloaded; }

    void show_form();
    void hide_form();
    bool form_visible() const;
    // Runs QueryUnload and Unload; false when one of them cancelled.
    bool unload_form(int mode = unload_by_code);

    void set_caption(const QString& caption);
    QString caption() const;

    // Size of the whole window (frame included for MDI children) in twips.
    void set_size_twips(int width, int height);
    // A window of fixed size whose inside is width x height twips.
    void set_fixed_size_twips(int width, int height);
    int width_twips() const;
    int height_twips() const;
    void set_fixed_border(bool fixed);

    // The widget that carries the frame: the MDI sub-window, or this window.
    QWidget* frame() const;
    QMdiSubWindow* sub_window() const { return m_sub; }

    // Called by the registry.
    void run_made_ahead();
    void run_load();
    void run_activate();
    void run_terminate();

protected:
    virtual void form_load() { }
    virtual void form_activate() { }
    virtual void form_resize() { }
    // Lays out the inside of a window made ahead, which is not loaded yet, so
    // that drawing it ahead draws it as it will be shown.
    virtual void lay_out_ahead() { }
    // Anything else a window made ahead can get ready that its load would be
    // slow to do the first time.
    virtual void prepare_ahead() { }
    virtual void form_query_unload(bool& cancel, int unload_mode)
    {
        Q_UNUSED(cancel);
        Q_UNUSED(unload_mode);
    }
    virtual void form_unload(bool& cancel) { Q_UNUSED(cancel); }
    virtual void form_terminate() { }

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach_to_mdi();

    QString m_name;
    FormKind m_kind;
    QMdiSubWindow* m_sub = nullptr;
    bool m_made_ahead = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_in_query_unload = false;
    bool m_in_unload = false;
    bool m_fixed_border = false;
    bool m_placed = false;
};

namespace forms {

using Factory = std::function<Form*()>;

void register_form(const QString& name, Factory factory);
bool is_registered(const QString& name);

// The main window's MDI area, where MDI children are placed.
void set_mdi_area(QMdiArea* area);
QMdiArea* mdi_area();

Form* find(const QString& name); // the loaded instance, or nullptr
bool is_loaded(const QString& name);
// Creates the window and runs its Load when it is not loaded. May return
// nullptr when the window is not registered or its Load unloaded it.
Form* load(const QString& name);
Form* show(const QString& name);
// Makes the window's instance the next time the program is idle, so that a
// later load skips building it (its Load runs then, as always). For a window
// the user waits for, made while the user reads another.
void make_ahead(const QString& name);
// Hiding an unloaded window loads it, as in the original.
Form* hide(const QString& name);
// True when the window is not loaded afterwards.
bool unload(const QString& name, int mode = unload_by_code);

// Registered names of every window ever loaded, for the end of the program.
void terminate_all();
// Forgets every instance, destroying what is left, so that a run can start
// over: the benchmark programs, and tests through test_seam::forget_forms.
void reset();

// A window is reached through its class, by the form name the class
// carries (T::kFormName). get, load and show give the instance as a T, or
// nullptr when the registered window is another class (a test's stand-in);
// find, hide, is_loaded and unload work on whatever is registered under the name.
template <class T> QString name_of() { return QString::fromLatin1(T::kFormName); }
template <class T> T* get() { return qobject_cast<T*>(find(name_of<T>())); }
template <class T> T* load() { return qobject_cast<T*>(load(name_of<T>())); }
template <class T> T* show() { return qobject_cast<T*>(show(name_of<T>())); }
template <class T> Form* find() { return find(name_of<T>()); }
template <class T> Form* hide() { return hide(name_of<T>()); }
template <class T> bool is_loaded() { return is_loaded(name_of<T>()); }
template <class T> bool is_registered() { return is_registered(name_of<T>()); }
template <class T> bool unload(int mode = unload_by_code) { return unload(name_of<T>(), mode); }
template <class T> void make_ahead() { make_ahead(name_of<T>()); }
template <class T> void register_type()
{
    register_form(name_of<T>(), [] { return new T(); });
}

} // namespace forms
