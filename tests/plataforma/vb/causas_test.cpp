// The one vocabulary of causes read as a table: each failure the system numbers that the vocabulary
// names gives its cause, and each cause has words of its own in both languages.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "vb/Causas.h"

namespace {

using vb::CausaFallo;

struct Caso {
    int codigo;
    const char* nombre;
    CausaFallo causa;
};

const Caso kCasos[] = {
    {ENOSPC, "ENOSPC", CausaFallo::DiscoLleno},
    {EDQUOT, "EDQUOT", CausaFallo::DiscoLleno},
    {EFBIG, "EFBIG", CausaFallo::FicheroGrande},
    {EACCES, "EACCES", CausaFallo::SinPermiso},
    {EPERM, "EPERM", CausaFallo::SinPermiso},
    {EROFS, "EROFS", CausaFallo::SoloLectura},
    {EBUSY, "EBUSY", CausaFallo::EnUso},
    {ETXTBSY, "ETXTBSY", CausaFallo::EnUso},
    {ENOENT, "ENOENT", CausaFallo::SinCarpeta},
    {ENOTDIR, "ENOTDIR", CausaFallo::SinCarpeta},
    {EISDIR, "EISDIR", CausaFallo::NoEsFichero},
    {ENXIO, "ENXIO", CausaFallo::NoEsFichero},
    {ENAMETOOLONG, "ENAMETOOLONG", CausaFallo::NombreLargo},
    {vb::kBaseAbierta, "a database a running copy works on", CausaFallo::BaseAbierta},
};

// Each named failure gives its cause; the cause's words, in Spanish and in Basque, are neither the
// unknown cause's nor any other cause's, and they reach the sentence the user reads.
TEST(Causas, EachNamedFailureGivesItsCauseAndWordsOfItsOwnInBothLanguages) {
    std::map<std::string, CausaFallo> deQuien;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(vb::CausaDe(c.codigo), c.causa);
        for (bool euskera : {false, true}) {
            const std::string palabras = vb::Palabras(c.causa, euskera);
            EXPECT_FALSE(palabras.empty());
            EXPECT_NE(palabras, vb::Palabras(CausaFallo::Otra, euskera));
            const auto [donde, nueva] = deQuien.emplace(palabras, c.causa);
            EXPECT_TRUE(nueva || donde->second == c.causa) << "the words of another cause: " << palabras;
            const std::string frase = vb::FraseFallo(vb::Accion::Escribir, vb::ClaseFichero::Fichero, "/datos/Contri.txt", c.causa, euskera);
            EXPECT_NE(frase.find(": " + palabras + "."), std::string::npos) << frase;
        }
    }
}

// A failure the vocabulary does not name is told as the unknown cause, never as one it is not.
TEST(Causas, AnUnnamedFailureIsTheUnknownCause) {
    for (int codigo : {0, EIO, EINVAL, EMFILE}) {
        SCOPED_TRACE(std::strerror(codigo));
        EXPECT_EQ(vb::CausaDe(codigo), CausaFallo::Otra);
    }
}

}  // namespace
