/*
 * Starts a program with its standard streams tied to files in a temporary folder, then polls for
 * its text or its end. Files, unlike pipes, do not fill up and stall a program that nobody reads.
 * The exit status is collected once and kept, and the waiting, the signals and the destructor all
 * go by it.
 */
#include "Support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// The pointers lead into the words themselves, which must outlive the call and stay unchanged. The
// null ends the list.
std::vector<char*> pointersTo(Process::Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// "LANG=C" removes "LANG=..." but not "LANGUAGE=...", and is then added. A bare "LANG" has no "=",
// so the name equals the setting and it is only removed.
Process::Words environmentWith(const Process::Words& settings) {
    Process::Words variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    for (const std::string& setting : settings) {
        const std::string name = setting.substr(0, setting.find('='));
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(name + '='); });
        if (name != setting) variables.push_back(setting);
    }
    return variables;
}

}  // namespace

bool eventually(const std::function<bool()>& holds, double seconds) {
    using Clock = std::chrono::steady_clock;
    for (const auto start = Clock::now(); !holds();) {
        const std::chrono::duration<double> waited = Clock::now() - start;
        if (waited.count() > seconds) return false;
        // Answers promptly what comes true soon, and does not crowd out what takes long.
        std::this_thread::sleep_for(std::chrono::milliseconds(waited.count() < 1 ? 2 : 20));
    }
    return true;
}

BrokenPipe::BrokenPipe() {
    // The ends are not closed on exec, so a child inherits the write end under the same number.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    close(ends[0]);
    writeEnd = ends[1];
}

BrokenPipe::~BrokenPipe() { close(writeEnd); }

// The shell hands the pipe, which the program inherits, to the streams, and then becomes the program.
Process::Words BrokenPipe::feeding(std::initializer_list<int> streams, Process::Words program) const {
    // For streams 1 and 2 and a pipe numbered 5 the script ends in 1>&5 2>&5. The program's first
    // word becomes $0 and the others $@. `exec` keeps the process id, so signals reach the program
    // and not a shell.
    std::string script = "exec \"$0\" \"$@\"";
    for (const int stream : streams) script += ' ' + std::to_string(stream) + ">&" + std::to_string(writeEnd);
    program.insert(program.begin(), {"sh", "-c", script});
    return program;
}

Process::Process(Words command, Words settings, const std::string& input) {
    files.write("input", input);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (files / "input").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (files / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (files / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
    Words variables = environmentWith(settings);
    const int error = posix_spawnp(&pid, command[0].c_str(), &streams, nullptr, pointersTo(command).data(),
                                   pointersTo(variables).data());
    posix_spawn_file_actions_destroy(&streams);
    if (error) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    end(SIGTERM);  // first, so that it can tidy up
    end(SIGKILL);
}

bool Process::says(const std::string& text) {
    const auto hasSaid = [&] { return errors().find(text) != std::string::npos; };
    eventually([&] { return hasSaid() || hasEnded(); });
    // Looks again, because the text may have come just before the end that stopped the wait.
    return hasSaid();
}

int Process::finish() {
    eventually([this] { return hasEnded(); });
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

int Process::end(int signal) {
    // Once the status is collected the system may give the id to another process, so no signal is
    // sent then.
    if (!hasEnded()) kill(pid, signal);
    return finish();
}

bool Process::hasEnded() {
    // `waitpid` gives 0 while the program runs and can collect its status only once, hence the
    // test of `status` first.
    if (int result; !status && waitpid(pid, &result, WNOHANG) == pid) status = result;
    return status.has_value();
}
