#pragma once

#include <QString>

struct ModelResult;

// The box Compute shows when the model stops: what could not be computed and which inputs
// lead there, in the user's terms.
struct ComputeFailureMessage {
    QString title;
    QString prompt;
};

ComputeFailureMessage computeFailureMessage(const ModelResult& result);
