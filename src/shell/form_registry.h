#pragma once

// Registers every window of the program with the window registry.
void register_program_forms();
