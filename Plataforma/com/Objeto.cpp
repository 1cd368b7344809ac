#include "Objeto.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string_view>

#include "vb/Cadenas.h"

namespace com {

namespace {

// Identifiers and library names are kept as LCase gives them. An identifier of plain ASCII that
// fits in a small buffer, as every one does, is lowered there (a server creates objects line after
// line of an import, and LCase makes a text of its own); any other is lowered by LCase itself.
class Lowered {
public:
    explicit Lowered(const std::string& id) {
        if (id.size() <= sizeof buffer_ &&
            std::all_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            std::transform(id.begin(), id.end(), buffer_,
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
            view_ = std::string_view(buffer_, id.size());
        } else {
            other_ = vb::LCase(id);
            view_ = other_;
        }
    }
    Lowered(const Lowered&) = delete;
    Lowered& operator=(const Lowered&) = delete;
    std::string_view view() const { return view_; }

private:
    char buffer_[64];
    std::string other_;
    std::string_view view_;
};

struct Library {
    std::string file;
    void* handle = nullptr;
    quelva_CreateObject_fn create = nullptr;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Factory, std::less<>> classes;  // by identifier in lower case
    // by library name in lower case
    std::map<std::string, Library, std::less<>> libraries{{"svrquelva", Library{"libsvrQuelva.so"}}};
};

Registry& registry() {
    static Registry r;
    return r;
}

std::string programFolder() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string exe(path, static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/'));
}

std::string pathOf(const std::string& file) {
    return !file.empty() && file[0] == '/' ? file : programFolder() + "/" + file;
}

[[noreturn]] void cannotCreate(const std::string& classId, const std::string& why = {}) {
    std::string description = vb::DescriptionOf(vb::err::CannotCreateObject) + ": " + classId;
    if (!why.empty()) description += " (" + why + ")";
    throw vb::Error(vb::err::CannotCreateObject, "Quelvaro", description);
}

// Loads the library the first time one of its classes is asked for.
quelva_CreateObject_fn factoryOf(Library& library, const std::string& classId) {
    if (library.create) return library.create;
    if (!library.handle) {
        library.handle = dlopen(pathOf(library.file).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library.handle) cannotCreate(classId, dlerror());
    }
    auto create = reinterpret_cast<quelva_CreateObject_fn>(dlsym(library.handle, "quelva_CreateObject"));
    if (!create) cannotCreate(classId, library.file + " exports no quelva_CreateObject");
    library.create = create;
    return create;
}

}  // namespace

void Register(const std::string& classId, Factory factory) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes[vb::LCase(classId)] = std::move(factory);
}

void RegisterLibrary(const std::string& library, const std::string& file) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.libraries[vb::LCase(library)] = Library{file};
}

void Preload(const std::string& library) {
    const std::string name = vb::LCase(library);
    Registry& r = registry();
    std::string file;
    {
        std::lock_guard lock(r.mutex);
        auto lib = r.libraries.find(name);
        if (lib == r.libraries.end() || lib->second.handle) return;
        file = lib->second.file;
    }
    // Loaded outside the lock, so that objects of other classes are created meanwhile.
    void* handle = dlopen(pathOf(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return;
    std::lock_guard lock(r.mutex);
    auto lib = r.libraries.find(name);
    if (lib != r.libraries.end() && !lib->second.handle && lib->second.file == file) lib->second.handle = handle;
    else dlclose(handle);  // loaded meanwhile by its first object, or bound to another file
}

std::shared_ptr<Object> CreateObject(const std::string& classId) {
    const Lowered lowered(classId);
    const std::string_view id = lowered.view();
    Factory inProcess;
    quelva_CreateObject_fn fromLibrary = nullptr;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        if (auto it = r.classes.find(id); it != r.classes.end()) {
            inProcess = it->second;
        } else if (auto dot = id.find('.'); dot != std::string_view::npos) {
            auto lib = r.libraries.find(id.substr(0, dot));
            if (lib != r.libraries.end()) fromLibrary = factoryOf(lib->second, classId);
        }
    }
    // Factories run outside the lock: a stand-in may create other objects.
    std::shared_ptr<Object> object;
    if (inProcess) object = inProcess();
    else if (fromLibrary) object.reset(fromLibrary(classId.c_str()));
    if (!object) cannotCreate(classId);
    return object;
}

}  // namespace com
