/*
 * Stands in for the user in tests. The constructor installs this object through InstalarEntorno
 * and keeps the environment it replaced, and the destructor puts that one back, so nested
 * instances restore properly only when destroyed in reverse order. Tests fill the public queues
 * before acting and read the record vectors afterwards.
 */
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "SvrOrbeLib/Entorno.h"

// The user, scripted: file choices and answers are taken from queues in order, every message
// and question is kept. With a queue empty the chooser is given up and the question answered No.
class EntornoGuion : public SvrOrbeLib::Entorno {
public:
    struct Aviso {
        std::string titulo, texto;
        bool error;
    };

    EntornoGuion() { anterior_ = SvrOrbeLib::InstalarEntorno(this); }
    ~EntornoGuion() override { SvrOrbeLib::InstalarEntorno(anterior_); }

    // A nullopt entry scripts a user cancelling that one chooser, even while later entries remain.
    std::deque<std::optional<std::string>> ficheros;
    std::deque<bool> respuestas;
    std::vector<std::string> propuestos, preguntas, abiertas;
    std::vector<std::vector<SvrOrbeLib::FiltroFicheros>> filtros;
    std::vector<Aviso> avisos;
    // What AbrirDireccion returns; the address is recorded either way.
    bool abrirFunciona = true;

    std::optional<std::string> ElegirFicheroGuardar(int32_t, const std::string&, const std::string& propuesto,
                                                    const std::vector<SvrOrbeLib::FiltroFicheros>& f) override {
        return Elegir(propuesto, f);
    }
    std::optional<std::string> ElegirFicheroAbrir(int32_t, const std::string&, const std::string& propuesto,
                                                  const std::vector<SvrOrbeLib::FiltroFicheros>& f) override {
        return Elegir(propuesto, f);
    }
    bool Preguntar(int32_t, const std::string&, const std::string& texto) override {
        preguntas.push_back(texto);
        // The text is recorded before the queue is checked, so an unanswered question still
        // appears in preguntas.
        if (respuestas.empty()) return false;
        bool r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    void Avisar(int32_t, const std::string& titulo, const std::string& texto, bool error) override {
        avisos.push_back({titulo, texto, error});
    }
    bool AbrirDireccion(const std::string& direccion) override {
        abiertas.push_back(direccion);
        return abrirFunciona;
    }

private:
    std::optional<std::string> Elegir(const std::string& propuesto, const std::vector<SvrOrbeLib::FiltroFicheros>& f) {
        // Both choosers push here on every call, so propuestos[i] and filtros[i] belong to the
        // same call, whether saving or opening.
        propuestos.push_back(propuesto);
        filtros.push_back(f);
        if (ficheros.empty()) return std::nullopt;
        auto r = ficheros.front();
        ficheros.pop_front();
        return r;
    }
    SvrOrbeLib::Entorno* anterior_;
};
