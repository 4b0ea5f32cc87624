#pragma once
// The explanation of the question at current_slot: its page is built and
// handed to the explanation window, which shows it, or prints it in print
// mode. Needs no test window, so the score report can call it after the test.

void show_answer();
