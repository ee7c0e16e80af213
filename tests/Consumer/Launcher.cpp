/*
 * Runs the consumer's check and turns its result into a message and an exit status.
 */
#include <cstdio>
#include <cstdlib>

bool RunClient();

int main() {
    const bool passed = RunClient();
    std::puts(passed ? "The consumer works." : "The consumer FAILED.");
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
