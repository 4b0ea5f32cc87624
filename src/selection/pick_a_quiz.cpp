#include "selection/pick_a_quiz.h"

pick_a_quiz::pick_a_quiz() : Form(QString::fromLatin1(kFormName), FormKind::MdiChild) {}

void pick_a_quiz::start_the_quiz_from_command1()
{
}

void pick_a_quiz::cmd_reset_user_history_click()
{
}
