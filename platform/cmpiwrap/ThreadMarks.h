// Which object each thread is in the middle of, such as a round of work or a worker run, for code deep down that must
// know it without being handed it.
#pragma once

#include <map>
#include <mutex>
#include <thread>

namespace CmpiWrap {

/// Not thread_local: a plug-in is loaded with dlopen, and LeakSanitizer cannot walk the thread-local storage of such a
/// library.
template <class T>
class ThreadMarks {
public:
    /// Marks this thread with the object while it lives. The mark that it covers, if any, comes back at its end.
    class Mark {
    public:
        Mark(ThreadMarks& marks, const T& object) : _marks(marks), _covered(marks.replace(&object)) {}
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;
        ~Mark() { _marks.replace(_covered); }

    private:
        ThreadMarks& _marks;
        const T* _covered;
    };

    /// What this thread is marked with, or null.
    const T* current() const {
        const std::scoped_lock lock(_mutex);
        const auto found = _marked.find(std::this_thread::get_id());
        return found == _marked.end() ? nullptr : found->second;
    }

private:
    /// Returns the mark that was there.
    const T* replace(const T* object) {
        const std::scoped_lock lock(_mutex);
        const auto found = _marked.find(std::this_thread::get_id());
        const T* previous = found == _marked.end() ? nullptr : found->second;
        if (object) {
            _marked.insert_or_assign(std::this_thread::get_id(), object);
        } else if (found != _marked.end()) {
            _marked.erase(found);
        }
        return previous;
    }

    mutable std::mutex _mutex;
    std::map<std::thread::id, const T*> _marked;
};

} // namespace CmpiWrap
