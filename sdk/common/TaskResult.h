#pragma once
// The completion of an asynchronous request to an outside service (dependency check, defaults stored,
// token, permission, fetch, activation): completed, cancelled or failed with the names of its errors.
#include <string>
#include <vector>

namespace sdk {

struct TaskResult {
    enum class Status { Completed, Canceled, Faulted };

    Status status = Status::Completed;
    std::vector<std::string> errors;  // the inner errors of a faulted task, by name

    static TaskResult Completed() { return {}; }
    static TaskResult Canceled() { return {Status::Canceled, {}}; }
    static TaskResult Faulted(std::string error) { return {Status::Faulted, {std::move(error)}}; }

    bool IsCompleted() const { return status == Status::Completed; }
    bool IsCanceled() const { return status == Status::Canceled; }
    bool IsFaulted() const { return status == Status::Faulted; }
};

}  // namespace sdk
