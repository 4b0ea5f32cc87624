#pragma once
// The stand-in exercise program's window: the exercise handed over by the
// test window, a simple way to carry it out, and the result file written.

#include "standin_logic.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;

namespace standin {

class ExerciseWindow final : public QDialog {
    Q_OBJECT

public:
    // program_path: this program as started; arguments: its command line.
    ExerciseWindow(const QString& program_path, const QStringList& arguments, QWidget* parent = nullptr);

    Role role() const { return m_role; }
    QString result_file() const { return m_result_file; }

    // The router lab's parts.
    QTextBrowser* question = nullptr;
    QLabel* lab_label = nullptr;
    QLabel* picture = nullptr;
    QPlainTextEdit* base_configuration = nullptr;
    QPlainTextEdit* configuration = nullptr;
    QPushButton* show_me = nullptr;
    // The other exercises' parts.
    QLabel* exercise_label = nullptr;
    QRadioButton* done_right = nullptr;
    QRadioButton* done_wrong = nullptr;

    QPushButton* finish = nullptr;
    QPushButton* cancel = nullptr;

    // Writes the result file; false (and a message) when it cannot.
    bool write_result();

private:
    void build_router_lab(const QStringList& arguments);
    void build_task(const QStringList& arguments);
    void fill_in_solution();

    Role m_role;
    QString m_program_folder;
    QString m_result_file;
    QStringList m_known_keys;
};

} // namespace standin
