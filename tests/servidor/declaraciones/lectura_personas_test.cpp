// What each entry of a person's save buffer becomes in its stored row: the presenter, the
// taxpayer and the party read their entries each in its own way (a presenter's key is the number
// its text begins with, a taxpayer's must be a number, a party keeps an empty text as one blank),
// and the transfer, the data copy and every save store what that reading gives. Each row of the
// tables below puts one odd value at one place of an otherwise sound buffer and looks at the
// whole stored row: the column named beside the place changes as its kind says, no other column
// moves, and a value the reading refuses stores nothing and raises the runtime's error.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Registros.h"
#include "cContribSvr.h"
#include "cPresenSvr.h"
#include "cTerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "vb/Error.h"
#include "vb/Variant.h"

namespace {

namespace P = SvrQuelva::vBufferPresentador;
namespace C = SvrQuelva::vBufferContribuyente;
namespace T = SvrQuelva::vBufferTercero;

// The odd values put at a place, one at a time.
struct Valor {
    const char* nombre;
    vb::Variant valor;
};
const std::string kLargo(45, 'L');
const Valor kValores[] = {
    {"digits", "12"},
    {"digits then letters", "12abc"},
    {"blanks around", " 7 "},
    {"empty text", ""},
    {"Null", vb::Null},
    {"Empty", vb::Variant()},
    {"whole number", int32_t{12}},
    {"fraction", 12.5},
    {"longer than its column", kLargo},
    {"accented", "ÑÁÜ"},
};

// How each kind of place stores each of kValores, in their order: the stored value as SQL quotes
// it, "E<n>" when the entry is refused with the runtime's error n (nothing stored), "no row" when
// the save stores nothing without an error, "*" for a key the database numbers.
struct Como {
    const char* nombre;
    std::vector<std::string> guarda;
};
const std::string kLargoSQL = "'" + kLargo + "'";
const Como kComos[] = {
    // A text as the runtime writes the value.
    {"texto", {"'12'", "'12abc'", "' 7 '", "''", "E94", "''", "'12'", "'12.5'", kLargoSQL, "'ÑÁÜ'"}},
    // The same, an empty one kept as one blank.
    {"blanco", {"'12'", "'12abc'", "' 7 '", "' '", "E94", "' '", "'12'", "'12.5'", kLargoSQL, "'ÑÁÜ'"}},
    // A code held as text, stored as the number it begins with.
    {"codigo", {"12", "12", "7", "0", "E94", "0", "12", "12.5", "0", "0"}},
    // A whole number read from the text: what it begins with, rounded.
    {"numero", {"12", "12", "7", "0", "E94", "0", "12", "12", "0", "0"}},
    // A count read from the text.
    {"contador", {"12.0", "12.0", "7.0", "0.0", "E94", "0.0", "12.0", "12.5", "0.0", "0.0"}},
    // A whole number that must be one.
    {"entero", {"12", "E13", "7", "E13", "E94", "0", "12", "12", "E13", "E13"}},
    // The same for a party's key: without it nothing is stored.
    {"clave", {"12", "E13", "7", "E13", "E94", "no row", "12", "12", "E13", "E13"}},
    // A share that must be a number.
    {"parte", {"12", "E13", "7", "E13", "E94", "0", "12", "12.5", "E13", "E13"}},
    // A key that must be a number and that the database numbers anew.
    {"numerada", {"*", "E13", "*", "E13", "E94", "*", "*", "*", "E13", "E13"}},
    // An identity number that a new taxpayer of the register cannot be without.
    {"dni", {"'12'", "'12abc'", "' 7 '", "no row", "E94", "no row", "'12'", "'12.5'", kLargoSQL, "'ÑÁÜ'"}},
};
static_assert(std::size(kValores) == 10);

const Como& ComoSe(const std::string& nombre) {
    for (const auto& c : kComos)
        if (nombre == c.nombre) return c;
    throw std::logic_error("no kind " + nombre);
}

// A place of a person's buffer, the stored column that holds it (paired here by hand, apart from
// the column tables), and how its entry is stored.
struct Lugar {
    int32_t lugar;
    const char* columna;
    const char* como;
};

// The stored row as SQL quotes each value, "|" between; "no row" when there is none.
std::string Fila(const std::string& ruta, const char* tabla, const std::vector<Lugar>& lugares) {
    std::string sql = "Select ";
    for (size_t i = 0; i < lugares.size(); ++i)
        sql += std::string(i ? "||'|'||" : "") + "quote(" + lugares[i].columna + ")";
    auto filas = Sqlite(ruta).Filas(sql + " From " + tabla);
    if (filas.empty()) return "no row";
    if (filas.size() > 1) return "several rows";
    return filas[0][0];
}

std::vector<std::string> Partir(const std::string& fila) {
    std::vector<std::string> r;
    size_t desde = 0;
    for (size_t hasta; (hasta = fila.find('|', desde)) != std::string::npos; desde = hasta + 1)
        r.push_back(fila.substr(desde, hasta - desde));
    r.push_back(fila.substr(desde));
    return r;
}

class LecturaDePersonas : public ::testing::Test {
protected:
    LecturaDePersonas() {
        presentadores_.mdbnameM(bases_.Mod());
        presentadores_.mdbnameL(bases_.Lec());
        contribuyentes_.mdbnameM(bases_.Mod());
        contribuyentes_.mdbnameL(bases_.Lec());
        terceros_.mdbname(bases_.Mod());
    }

    // The buffer as the one row of a transfer buffer, (entry, row).
    static vb::Variant ComoTraspaso(const vb::Variant& v) {
        const int32_t ultimo = v.UBound();
        vb::Variant t = vb::Variant::Array(0, ultimo, 0, 0);
        for (int32_t k = 0; k <= ultimo; ++k) t(k, 0) = v(k);
        return t;
    }

    // What `guardar` leaves in the table: the row, or the error and then the row.
    std::string Guardado(const char* tabla, const std::vector<Lugar>& lugares, const vb::Variant& b,
                         const std::function<void(const vb::Variant&)>& guardar) {
        Sqlite(bases_.Mod(), true).Ejecutar(std::string("Delete From ") + tabla);
        try {
            guardar(b);
        } catch (const vb::Error& e) {
            return "E" + std::to_string(e.number()) + " " + Fila(bases_.Mod(), tabla, lugares);
        }
        return Fila(bases_.Mod(), tabla, lugares);
    }

    // Each odd value at each place of the sound buffer `base`: the row stored is the sound one
    // with the place's column as its kind stores the value. A key the database numbers (at
    // place 0) is left out of the comparison.
    void Recorrer(const char* tabla, const vb::Variant& base, const std::vector<Lugar>& lugares,
                  const std::function<void(const vb::Variant&)>& guardar) {
        const std::string sana = Guardado(tabla, lugares, base, guardar);
        ASSERT_EQ(Partir(sana).size(), lugares.size()) << sana;
        const bool numerada = std::string(lugares[0].como) == "numerada";
        auto sinClave = [&](std::string fila) {
            if (numerada && fila.find('|') != std::string::npos) fila = "*" + fila.substr(fila.find('|'));
            return fila;
        };
        for (size_t i = 0; i < lugares.size(); ++i) {
            const Lugar& l = lugares[i];
            const Como& como = ComoSe(l.como);
            for (size_t v = 0; v < std::size(kValores); ++v) {
                vb::Variant b = base;
                b(l.lugar) = kValores[v].valor;
                const std::string& guarda = como.guarda[v];
                std::string esperada;
                if (guarda[0] == 'E' || guarda == "no row") {
                    esperada = guarda[0] == 'E' ? guarda + " no row" : guarda;
                } else {
                    auto campos = Partir(sana);
                    campos[i] = guarda;
                    for (size_t c = 0; c < campos.size(); ++c) esperada += (c ? "|" : "") + campos[c];
                }
                EXPECT_EQ(sinClave(Guardado(tabla, lugares, b, guardar)), sinClave(esperada))
                    << tabla << " entry " << l.lugar << " (" << l.columna << ", " << l.como << ") given "
                    << kValores[v].nombre;
            }
        }
    }

    BasesPrueba bases_;
    svr::cPresenSvr presentadores_;
    svr::cContribSvr contribuyentes_;
    svr::cTerceroSvr terceros_;
};

const std::vector<Lugar> kPresentador = {
    {P::CSPR, "T01_CSPR", "numero"},          {P::DNIP, "T01_DNIP", "texto"},
    {P::NOMBREP, "T01_NOMBREP", "texto"},    {P::VIAP, "T01_VIAP", "texto"},
    {P::DOMICILIOP, "T01_DOMICILIOP", "texto"}, {P::NUMEROP, "T01_NUMEROP", "numero"},
    {P::LETRAP, "T01_LETRAP", "texto"},      {P::ESCALERAP, "T01_ESCALERAP", "texto"},
    {P::PISOP, "T01_PISOP", "texto"},        {P::MANOP, "T01_MANOP", "texto"},
    {P::CODPROVP, "T01_CODPROVP", "codigo"}, {P::CODPOSP, "T01_CODPOSP", "codigo"},
    {P::CODMUNP, "T01_CODMUNP", "codigo"},   {P::NOMMUNP, "T01_NOMMUNP", "texto"},
    {P::TELEFONOP, "T01_TELEFONOP", "codigo"},
};

const std::vector<Lugar> kContribuyente = {
    {C::CSCO, "T02_CSCO", "entero"},          {C::TIPODNI, "T02_TIPODNI", "texto"},
    {C::DNIC, "T02_DNIC", "texto"},          {C::NOMBREC, "T02_NOMBREC", "texto"},
    {C::VIAC, "T02_VIAC", "texto"},          {C::DOMICILIOC, "T02_DOMICILIOC", "texto"},
    {C::NUMEROC, "T02_NUMEROC", "numero"},   {C::LETRAC, "T02_LETRAC", "texto"},
    {C::ESCALERAC, "T02_ESCALERAC", "texto"}, {C::PISOC, "T02_PISOC", "texto"},
    {C::MANOC, "T02_MANOC", "texto"},        {C::TIPODOMI, "T02_TIPODOMI", "texto"},
    {C::PAIS, "T02_PAIS", "texto"},          {C::CODPROVC, "T02_CODPROVC", "codigo"},
    {C::NOMPROVC, "T02_NOMPROVC", "texto"},  {C::CODPOSC, "T02_CODPOSC", "codigo"},
    {C::CODMUNC, "T02_CODMUNC", "codigo"},   {C::NOMMUNC, "T02_NOMMUNC", "texto"},
    {C::NUMSP, "T02_NUMSP", "contador"},     {C::NUMTR, "T02_NUMTR", "contador"},
};

const std::vector<Lugar> kTercero = {
    {T::CSDE, "T06_CSDE", "clave"},           {T::CLAVEST, "T06_CLAVEST", "blanco"},
    {T::CST, "T06_CST", "clave"},             {T::CSCO, "T06_CSCO", "entero"},
    {T::TIPODNI, "T06_TIPODNI", "blanco"},     {T::DNIT, "T06_DNIT", "blanco"},
    {T::NOMBRET, "T06_NOMBRET", "blanco"},     {T::VIAT, "T06_VIAT", "blanco"},
    {T::DOMICILIOT, "T06_DOMICILIOT", "blanco"}, {T::NUMEROT, "T06_NUMEROT", "numero"},
    {T::LETRAT, "T06_LETRAT", "blanco"},       {T::ESCALERAT, "T06_ESCALERAT", "blanco"},
    {T::PISOT, "T06_PISOT", "blanco"},         {T::MANOT, "T06_MANOT", "blanco"},
    {T::TIPODOMI, "T06_TIPODOMI", "blanco"},   {T::PAIS, "T06_PAIS", "blanco"},
    {T::CODPROVT, "T06_CODPROVT", "codigo"},  {T::NOMPROVT, "T06_NOMPROVT", "blanco"},
    {T::CODPOST, "T06_CODPOST", "codigo"},    {T::CODMUN, "T06_CODMUN", "codigo"},
    {T::NOMMUN, "T06_NOMMUN", "blanco"},       {T::PPARTI, "T06_PPARTI", "parte"},
};

// The register's taxpayer that the party form adds: the database numbers its key, and one without
// an identity number is not added.
std::vector<Lugar> ContribuyenteNuevo() {
    auto lugares = kContribuyente;
    lugares[0].como = "numerada";
    lugares[2].como = "dni";
    return lugares;
}

TEST_F(LecturaDePersonas, Presentador) {
    Recorrer("T01_PRESENTADORES", partes::Presentador(17, "12345678Z", "NOMBRE"), kPresentador,
             [&](const vb::Variant& b) { presentadores_.GuardarPresentador(ComoTraspaso(b), true, 0); });
}

TEST_F(LecturaDePersonas, Contribuyente) {
    Recorrer("T02_CONTRIBUYENTES", partes::Contribuyente(5, "12345678Z", "NOMBRE", 1, 2), kContribuyente,
             [&](const vb::Variant& b) { contribuyentes_.GuardarContribuyente(ComoTraspaso(b), true, 0); });
}

TEST_F(LecturaDePersonas, ContribuyenteDeUnaParte) {
    Recorrer("T02_CONTRIBUYENTES", partes::Contribuyente(5, "12345678Z", "NOMBRE", 1, 2), ContribuyenteNuevo(),
             [&](const vb::Variant& b) { terceros_.InsertarContribuyente(b); });
}

TEST_F(LecturaDePersonas, Parte) {
    Recorrer("T06_TERCEROS", partes::Tercero(3, "S", 1, 5, "12345678Z"), kTercero,
             [&](const vb::Variant& b) { terceros_.InsertarTercero(ComoTraspaso(b), true, 0); });
}

}  // namespace
