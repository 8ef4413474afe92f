/*
 * Installs the host, passes the arguments to start-up and runs the command loop.
 */
#include "editor/command/main_loop.h"
#include "editor/command/startup.h"
#include "platform/posix/posix_host.h"

#include <span>

int main(int argc, char** argv)
{
    const auto host = platform::posix::make_host();
    platform::host = host.get();

    // Drops the program's name, unless argc is 0.
    vexel::start_up(std::span(argv, argc).subspan(argc > 0 ? 1 : 0));
    vexel::command_loop();
}
