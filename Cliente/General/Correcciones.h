#pragma once
#include <cstdint>
#include <vector>

#include <QString>

// Stored taxpayers whose identity number or name this copy of the program changed in this run,
// whichever screen wrote them (the taxpayer form, the party form, an import's replacement): whom
// each key named before and after, in the order made. A declaration being edited that linked a
// party to such a taxpayer before still has that person, though its save finds someone else than
// the party's link remembers: the save follows these changes (guardado::ComprobarEnlaces) before
// it checks the links.
class Correcciones {
public:
    struct Correccion {
        int32_t csco = 0;
        QString dniAntes, nombreAntes, dniDespues, nombreDespues;
    };
    // Notes a change this copy stored; one that changed neither the number nor the name is no
    // correction and is not noted.
    void Anotar(const Correccion& c) {
        if (c.csco > 0 && (c.dniAntes != c.dniDespues || c.nombreAntes != c.nombreDespues)) todas_.push_back(c);
    }
    const std::vector<Correccion>& Todas() const { return todas_; }

private:
    std::vector<Correccion> todas_;
};
