#pragma once
// The study screen saver's stored settings (application "tavix_cramview",
// section "settings") and its registration with the desktop. No widgets.

#include "results/saver_schedule.h"

#include <QString>

namespace saver {

// The settings the saver starts with: "aspeed" (3), "cspeed" (6) and
// "RandQuestions" (0) when they are missing; a stored text that is not a
// whole number reads as 0.
Settings read_settings();

// "Save Configuration": the three settings in plain digits.
bool save_settings(int answer_seconds, int correct_seconds, bool random_order);

// One step of a seconds spinner: up adds 1, down takes 1 away while the
// number is above 1.
int spinner_step(int number, bool up);

// A stored text as the whole number the saver runs with.
qint16 whole_number_setting(const QString& text);

// The launcher the desktop starts, beside the program.
inline constexpr const char* launcher_name = "tavix_cramview.scr";
// The program file the launcher starts.
inline constexpr const char* program_file_name = "kolvar.bin";
// The desktop entry's name, "tavix-cramview.desktop".
inline constexpr const char* desktop_entry_id = "tavix-cramview";

// The program file's full path in the program folder ("where_test").
QString program_file_path(const QString& program_folder);

struct InstallResult {
    bool launcher_found = false;
    QString launcher; // its path, when found
    bool registered = false;
    QString entry_path; // the desktop entry written
    QString error;
};

// "Set as DEFAULT Screen Saver": stores "which_test" and "where_test", looks
// for the launcher in the program folder only and registers it with the
// desktop for the current user.
InstallResult install_screen_saver(const QString& product_number, const QString& program_folder);

// What the user is told afterwards.
QString install_message(const InstallResult& result);

} // namespace saver
