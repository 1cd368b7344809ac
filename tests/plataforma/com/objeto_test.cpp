/*
 * Tests how com::CreateObject finds classes: by default from the server library beside the
 * program, from a library bound to a prefix through RegisterLibrary, or from in-process factories
 * added with Register, matching identifiers without regard to case. It also checks the errors
 * raised for unknown classes, unloadable libraries and wrong interfaces, and that Preload loads
 * once and defers its errors. Bindings and registrations stay in place for later tests in the same
 * process.
 */
#include <gtest/gtest.h>
#include <link.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Clases.h"
#include "Comprueba.h"
#include "_cDatosGeneral.h"
#include "com/Objeto.h"

namespace {

// Runs f and returns the vb::Error it raises; if f raises nothing, the result is an error numbered
// 0.
vb::Error errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e;
    }
    return vb::Error(0, "", "");
}

// An Object that is not an IComprueba: asking for it from the library's objects raises
// TypeMismatch, and the in-process factories below return it.
class Otro : public com::Object {};

// The files of the loaded libraries whose name is the given one.
std::vector<std::filesystem::path> loaded(const std::string& name) {
    // The callback gets only a void pointer, so the name sought and the results travel together in
    // this struct.
    struct Search {
        std::string name;
        std::vector<std::filesystem::path> found;
    } search{name, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            // A null name becomes an empty path, whose file name never equals a library's name.
            std::filesystem::path file(info->dlpi_name ? info->dlpi_name : "");
            if (file.filename() == s->name) s->found.push_back(file);
            return 0;
        },
        &search);
    return search.found;
}

// Declared before any test binds "svrQuelva" to the test library, so that it sees the binding
// the program starts with.
TEST(CreateObjectByDefault, ServerClassesComeFromTheServerLibraryInTheProgramFolder) {
    auto general = com::CreateObject<SvrQuelva::_cDatosGeneral>(SvrQuelva::clsid::cDatosGeneral);
    EXPECT_NE(general, nullptr);
    EXPECT_NE(com::CreateObject("svrquelva.cdeclasvr"), nullptr);
    // The one beside this program, never another build's found on a search path: a sanitized
    // program must run the sanitized server.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // Matches by file name alone, so a second copy loaded from another folder would make the count
    // 2.
    auto servers = loaded("libsvrQuelva.so");
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_EQ(std::filesystem::canonical(servers[0]).parent_path(), program.parent_path());
}

class CreateObjectFromLibrary : public ::testing::Test {
protected:
    // Bound once for the whole suite, so every test in it draws svrQuelva classes from the test
    // library.
    static void SetUpTestSuite() { com::RegisterLibrary("svrQuelva", "libcomprueba.so"); }
};

TEST_F(CreateObjectFromLibrary, IdentifiersOfAnyCaseReachTheSameFactory) {
    auto a = com::CreateObject<IComprueba>("svrquelva.CDATOSGENERAL");
    auto b = com::CreateObject<IComprueba>("SvrQuelva.cDatosGeneral");
    EXPECT_EQ(a->Origen(), "libcomprueba");
    EXPECT_EQ(b->Origen(), "libcomprueba");
    EXPECT_EQ(a->Identificador(), "svrquelva.CDATOSGENERAL");
    EXPECT_EQ(b->Identificador(), "SvrQuelva.cDatosGeneral");
    // The library's counter rises by one per object, so both spellings reached the same factory in
    // the same loaded copy.
    EXPECT_EQ(b->Numero(), a->Numero() + 1);
}

TEST_F(CreateObjectFromLibrary, UnknownClassRaises429NamingIt) {
    // Each case lacks a usable class: unknown name, empty part after the dot, no dot, no prefix,
    // and empty; the description must quote the identifier as given.
    for (const char* id : {"SvrQuelva.cNoExiste", "svrQuelva.", "svrQuelva", "cDatosGeneral", ""}) {
        SCOPED_TRACE(id);
        vb::Error e = errorOf([&] { com::CreateObject(id); });
        EXPECT_EQ(e.number(), vb::err::CannotCreateObject);
        EXPECT_NE(e.description().find(id), std::string::npos) << e.description();
    }
}

TEST_F(CreateObjectFromLibrary, ErrorOfTheLibraryPassesUnchanged) {
    vb::Error e = errorOf([] { com::CreateObject("svrQuelva.cFalla"); });
    EXPECT_EQ(e.number(), 1234);
    EXPECT_EQ(e.source(), "comprueba.cFalla");
    EXPECT_EQ(e.description(), "fallo a propósito");
    EXPECT_EQ(e.helpFile(), "ayuda.chm");
    EXPECT_EQ(e.helpContext(), 7);
}

TEST_F(CreateObjectFromLibrary, WrongInterfaceRaises13) {
    EXPECT_EQ(errorOf([] { com::CreateObject<Otro>("svrQuelva.cDatosGeneral"); }).number(),
              vb::err::TypeMismatch);
}

TEST(CreateObject, LibraryThatCannotBeLoadedRaises429NamingTheIdentifier) {
    com::RegisterLibrary("Ausente", "libausente.so");
    com::RegisterLibrary("SinFabrica", "libc.so.6");  // loads, but exports no factory
    // A missing file and a missing factory give the same error number, each naming the identifier.
    for (const char* id : {"Ausente.cAlgo", "SinFabrica.cAlgo"}) {
        SCOPED_TRACE(id);
        vb::Error e = errorOf([&] { com::CreateObject(id); });
        EXPECT_EQ(e.number(), vb::err::CannotCreateObject);
        EXPECT_NE(e.description().find(id), std::string::npos) << e.description();
    }
}

TEST(Preload, LoadsTheLibraryOnceWhileObjectsAreCreatedAndTheyComeFromIt) {
    com::RegisterLibrary("Previa", "libcomprueba.so");
    // Preload runs on another thread while this one creates an object from the same library, so
    // both paths into the loader run at once; the lowercase name shows Preload also ignores case.
    std::thread hilo([] { com::Preload("previa"); });
    auto a = com::CreateObject<IComprueba>("Previa.cDatosGeneral");
    hilo.join();
    com::Preload("Previa");
    auto b = com::CreateObject<IComprueba>("PREVIA.cDatosGeneral");
    EXPECT_EQ(a->Origen(), "libcomprueba");
    EXPECT_EQ(b->Numero(), a->Numero() + 1);
    // However many times the file is preloaded or used, and under however many names, only one
    // copy may be loaded.
    EXPECT_EQ(loaded("libcomprueba.so").size(), 1u);
}

TEST(Preload, LeavesTheErrorToTheFirstObject) {
    com::RegisterLibrary("AusentePrevia", "libausente.so");
    com::RegisterLibrary("SinFabricaPrevia", "libc.so.6");
    // NoEnlazada has no binding at all; Preload raises for none of the three, and the first
    // CreateObject reports the failure.
    for (const char* biblioteca : {"AusentePrevia", "SinFabricaPrevia", "NoEnlazada"}) {
        SCOPED_TRACE(biblioteca);
        EXPECT_NO_THROW(com::Preload(biblioteca));
        EXPECT_EQ(errorOf([&] { com::CreateObject(std::string(biblioteca) + ".cAlgo"); }).number(),
                  vb::err::CannotCreateObject);
    }
}

TEST(CreateObject, InProcessClassesMatchWithoutRegardToCase) {
    int made = 0;
    // made counts factory calls, showing that each CreateObject calls the factory anew.
    com::Register("SvrOrbeLib.cMiscelaneos", [&] {
        ++made;
        return std::make_shared<Otro>();
    });
    EXPECT_NE(com::CreateObject<Otro>("svrorbelib.CMISCELANEOS"), nullptr);
    EXPECT_NE(com::CreateObject("SVRORBELIB.cmiscelaneos"), nullptr);
    EXPECT_EQ(made, 2);
    // Same prefix, different class: the match covers the whole identifier, not only the library
    // part.
    EXPECT_EQ(errorOf([] { com::CreateObject("SvrOrbeLib.cOtra"); }).number(), vb::err::CannotCreateObject);
    // Letters beyond ASCII match in either case too, and only themselves.
    com::Register("Prueba.cA\xC3\x91o\xC3\x89", [&] {
        ++made;
        return std::make_shared<Otro>();
    });
    // The escaped bytes differ in case from the registered ones, yet still reach the same factory.
    EXPECT_NE(com::CreateObject("PRUEBA.CA\xC3\x91O\xC3\xA9"), nullptr);
    EXPECT_NE(com::CreateObject("prueba.ca\xC3\xB1o\xC3\x89"), nullptr);
    EXPECT_EQ(made, 4);
    EXPECT_EQ(errorOf([] { com::CreateObject("Prueba.cAnoE"); }).number(), vb::err::CannotCreateObject);
}

}  // namespace
