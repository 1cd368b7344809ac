#pragma once
#include <memory>
#include <string>

namespace win32 {

// A named mutex that is created and held open, not owned: it only tells, while any process
// holds it open, that the name is in use. The name lives as long as one holder does.
class Mutex {
public:
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    // Whether some holder had the name open when this one was created.
    bool YaExistia() const { return yaExistia_; }

private:
    friend std::unique_ptr<Mutex> CreateMutex(const std::string& nombre);

// Whether some process (this one too) holds the named mutex open now.
bool MutexAbierto(const std::string& nombre);
    Mutex(int descriptor, bool yaExistia) : descriptor_(descriptor), yaExistia_(yaExistia) {}

    int descriptor_;
    bool yaExistia_;
};

// Creates (or opens) the named mutex. Never fails: when the name cannot be held, the object
// holds nothing and reports that the name did not exist, as a failed call goes unnoticed by
// a caller that does not look at the answer.
std::unique_ptr<Mutex> CreateMutex(const std::string& nombre);

// Whether some process (this one too) holds the named mutex open now.
bool MutexAbierto(const std::string& nombre);

}  // namespace win32
