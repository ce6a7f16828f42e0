/*
 * Ends a scene load in one of three ways, each setting its flags before it settles the task, so
 * code the task resumes reads the final state.
 */
#include "stage/core/SceneLoadOperation.h"

#include <stdexcept>

#include "stage/base/Log.h"

namespace stage {

SceneLoadOperation::SceneLoadOperation(std::string sceneName, bool allowActivation)
    : sceneName_(std::move(sceneName)), allowActivation_(allowActivation) {}

void SceneLoadOperation::Finish() {
  progress_ = 1.0F;
  done_ = true;
  completed_.Raise();
  source_.TrySetResult();
}

// The completed event isn't raised here; waiters learn of the failure from the task or the flags.
void SceneLoadOperation::Fail(const std::string& message) {
  done_ = true;
  failed_ = true;
  Log::Error(message);
  source_.TrySetException(std::make_exception_ptr(std::runtime_error(message)));
}

void SceneLoadOperation::Cancel() {
  done_ = true;
  failed_ = true;
  source_.TrySetException(std::make_exception_ptr(TaskCancelled()));
}

}  // namespace stage
