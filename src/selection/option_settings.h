#pragma once
// The options of the selection screen as stored settings (application
// "tavixtest", section "stuff"), and the two presets. No widgets: the window
// copies its boxes into OptionBoxes and back.

#include "state/program_state.h"

#include <QString>

namespace option_settings {

// The option boxes of the "Advanced Options" tab; the defaults are the
// boxes' initial values.
struct OptionBoxes {
    bool timeron = false;
    QString timeamount = QStringLiteral("30");
    bool answer_when_wrong = true;
    bool answer_when_right = false;
    bool random_questions = false;
    bool random_answers = true;
    bool scoregraph = true;
    bool backb = true;
    bool showhowmanyanswers = true;
    bool chkEmbed = false;
    bool chkCatNames = true;
    bool chkRadio = true;

    friend bool operator==(const OptionBoxes&, const OptionBoxes&) = default;
};

// "Learning Mode (default)" and "Simulator Mode": the boxes they change.
void apply_learning_mode(OptionBoxes& boxes);
void apply_simulator_mode(OptionBoxes& boxes);

// Writes every option and the "saved" marker, and writes the page font size
// back (12 when the stored one is not a positive number). False when any
// value could not be written.
bool save_options(const OptionBoxes& boxes, qint16& page_font_size);

// What the load does with the stored options: the shared values it sets
// always, and the boxes, only when options were saved.
struct Restored {
    bool saved = false; // "savesettings" is "saved"
    bool embed_visible = true; // the tutor-player box stays on the tab
};
Restored restore_options(ProgramState& s, OptionBoxes& boxes);

} // namespace option_settings
