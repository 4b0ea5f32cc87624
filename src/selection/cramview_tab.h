#pragma once
// Tab 3 of the selection screen: the study screen saver's settings.

class pick_a_quiz;

// Connects the tab's controls and fills them from the stored settings.
void connect_cramview_tab(pick_a_quiz* window);
