#include "shell/form_registry.h"

#include "platform/form.h"
#include "results/finalscore.h"
#include "results/security.h"
#include "selection/pick_a_quiz.h"
#include "shell/about1.h"
#include "shell/loading.h"
#include "shell/mdi_main.h"
#include "shell/welcome.h"
#include "testwindow/diagram.h"
#include "testwindow/exhibit.h"
#include "testwindow/quest.h"
#include "testwindow/theanswer.h"

void register_program_forms()
{
    forms::register_type<MDI_MAIN>();
    forms::register_type<loading>();
    forms::register_type<Welcome>();
    forms::register_type<About1>();
    forms::register_type<pick_a_quiz>();
    forms::register_type<quest>();
    forms::register_type<theanswer>();
    forms::register_type<Diagram>();
    forms::register_type<Exhibit>();
    forms::register_type<finalscore>();
    forms::register_type<Security>();
}
