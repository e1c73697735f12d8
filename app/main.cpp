/*
 * Starts the program: stores the user's home directory, then builds the main window on a toolkit
 * application before creating it and running the event loop, whose result is the exit status.
 */
#include <fx.h>

#include "Globals.h"
#include "Quillgrid.h"
#include "StartUp.h"

int main(int argc, char* argv[]) {
  pathToExeStr_l = StartUp::userHomeDirectory();
  FX::FXApp application(APP_NAME, "VORN");
  application.init(argc, argv);
  new Quillgrid(&application);
  application.create();
  return application.run();
}
