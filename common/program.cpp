/*
 * Keeps the program's description and command line in file-level variables, which `start_program`
 * must fill before the getters are used.
 */
#include "common/program.h"

namespace {

Program running;
int argument_count;
char** arguments;

}  // namespace

void start_program(const Program& program, int argc, char** argv) {
  running = program;
  argument_count = argc;
  arguments = argv;
}

const Program& this_program() { return running; }

std::string_view get_argument(int k) { return k >= 0 && k < argument_count ? arguments[k] : ""; }
