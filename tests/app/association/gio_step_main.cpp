// One start-up's registration on the GIO backend, for the tests to run as a program named
// Obrix: prints the program folder and the program associated before the step. Started with a
// record (as a desktop starts it), it also notes the record in "opened" in its folder.

#include "app/association/association.h"
#include "app/association/gio_backend.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    obrix::association::GioBackend backend;
    if (argc > 1)
        std::ofstream(backend.programFolder() + "/opened", std::ios::app) << argv[1] << '\n';
    std::cout << backend.programFolder() << '\n' << backend.associatedProgram("OCI") << '\n';
    obrix::association::RegisterFileType(backend, "Obrix");
    return 0;
}
