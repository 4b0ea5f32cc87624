#pragma once

// The start-up procedure: shows the main window and loads the start screen.
void Main();
