// Progress of a long task on standard error. Once the task has run for more than
// a second, every step that ends is announced with the time so far, so that the
// user of a large model sees it advance; a quick task prints nothing, and
// standard output is never touched.
#pragma once

#include <chrono>
#include <string>

class Progreso {
public:
    explicit Progreso(std::string tarea);

    // The step just finished.
    void etapa(const char* nombre);

private:
    std::string tarea_;
    std::chrono::steady_clock::time_point inicio_;
};
