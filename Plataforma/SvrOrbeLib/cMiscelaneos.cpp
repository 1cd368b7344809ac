#include "cMiscelaneos.h"

#include <string_view>

namespace SvrOrbeLib {

namespace {

// Letter of a personal number: the number modulo 23 picks it.
constexpr std::string_view kLetrasDni = "TRWAGMYFPDXBNJZSQVHLCKE";
// Control letter of an entity, by control digit.
constexpr std::string_view kLetrasCif = "JABCDEFGHI";
// First letters of entities; those that take a letter as control, and those that take a digit.
constexpr std::string_view kEntidades = "ABCDEFGHJNPQRSUVW";
constexpr std::string_view kControlLetra = "NPQRSW";
constexpr std::string_view kControlDigito = "ABEH";

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

bool SonDigitos(std::string_view s) {
    for (char c : s)
        if (!EsDigito(c)) return false;
    return !s.empty();
}

long Numero(std::string_view digitos) {
    long n = 0;
    for (char c : digitos) n = n * 10 + (c - '0');
    return n;
}

bool ControlPersona(long numero, char control) { return kLetrasDni[numero % 23] == control; }

// NIF of a person: eight digits and a letter.
bool ValidaDni(std::string_view nif) {
    return SonDigitos(nif.substr(0, 8)) && ControlPersona(Numero(nif.substr(0, 8)), nif[8]);
}

// NIE: X, Y or Z (standing for 0, 1 or 2 before the digits), seven digits and a letter.
bool ValidaNie(std::string_view nif) {
    if (!SonDigitos(nif.substr(1, 7))) return false;
    long prefijo = nif[0] - 'X';
    return ControlPersona(prefijo * 10000000 + Numero(nif.substr(1, 7)), nif[8]);
}

// NIF of K, L or M: the letter, seven digits and the personal letter of those digits.
bool ValidaKlm(std::string_view nif) {
    return SonDigitos(nif.substr(1, 7)) && ControlPersona(Numero(nif.substr(1, 7)), nif[8]);
}

int DigitoControlCif(std::string_view digitos) {
    int suma = 0;
    for (size_t i = 0; i < digitos.size(); ++i) {
        int d = digitos[i] - '0';
        if (i % 2 == 0) {
            d *= 2;
            d = d / 10 + d % 10;
        }
        suma += d;
    }
    return (10 - suma % 10) % 10;
}

// CIF: the entity's letter, seven digits and a control digit or letter; some kinds of
// entity take only one of the two.
bool ValidaCif(std::string_view nif) {
    std::string_view digitos = nif.substr(1, 7);
    if (!SonDigitos(digitos)) return false;
    int control = DigitoControlCif(digitos);
    char tipo = nif[0];
    char dado = nif[8];
    bool porDigito = dado == char('0' + control);
    bool porLetra = dado == kLetrasCif[control];
    if (kControlLetra.find(tipo) != std::string_view::npos) return porLetra;
    if (kControlDigito.find(tipo) != std::string_view::npos) return porDigito;
    return porDigito || porLetra;
}

}  // namespace

std::string cMiscelaneos::HaciendaFiscalidad() {
    return Texto("Departamento de Hacienda y Fiscalidad", "Ogasun eta Fiskalitate Saila");
}

bool cMiscelaneos::ValidaNifCif(const std::string& nif) {
    if (nif.size() != 9) return false;
    char primero = nif[0];
    if (EsDigito(primero)) return ValidaDni(nif);
    if (primero == 'X' || primero == 'Y' || primero == 'Z') return ValidaNie(nif);
    if (primero == 'K' || primero == 'L' || primero == 'M') return ValidaKlm(nif);
    if (kEntidades.find(primero) != std::string_view::npos) return ValidaCif(nif);
    return false;
}

}  // namespace SvrOrbeLib
