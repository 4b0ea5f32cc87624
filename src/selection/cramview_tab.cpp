#include "selection/cramview_tab.h"

#include "selection/pick_a_quiz.h"

void connect_cramview_tab(pick_a_quiz* window) { (void)window; }
