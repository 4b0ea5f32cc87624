#pragma once
// Tab 3 of the selection screen: the study screen saver's settings and its
// registration with the desktop.

class pick_a_quiz;

// Connects the tab's controls and fills them from the stored settings.
void connect_cramview_tab(pick_a_quiz* window);

// The tab's commands, as its controls run them.
void cramview_step(pick_a_quiz* window, bool correct_answer_seconds, bool up); // VScroll3 / VScroll4
void cramview_save(pick_a_quiz* window); // cmdok "Save Configuration"
void cramview_set_default(pick_a_quiz* window); // cmdSet and Label12
