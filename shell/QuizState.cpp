/*
 * Holds the single QuizState behind a function-local unique_ptr. It is created on first use or by
 * InitQuizState and destroyed by FreeQuizState.
 */
#include "QuizState.h"

#include <memory>

namespace shell {
namespace {
std::unique_ptr<QuizState>& instance()
{
    static std::unique_ptr<QuizState> state;
    return state;
}
} // namespace

QuizState& quizState()
{
    // Created lazily, so a call after FreeQuizState makes a fresh, default state.
    if (!instance())
        InitQuizState();
    return *instance();
}

void InitQuizState()
{
    // Replacing the pointer destroys any state that already existed.
    instance() = std::make_unique<QuizState>();
}

void FreeQuizState()
{
    instance().reset();
}

} // namespace shell
