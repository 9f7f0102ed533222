#include "games/quiz/HostedQuiz.h"

THostedQuiz::THostedQuiz(std::unique_ptr<TQuiz> quiz)
    : THostedBasicGame(std::move(quiz)), QuizGame(static_cast<TQuiz*>(Get())) {}
