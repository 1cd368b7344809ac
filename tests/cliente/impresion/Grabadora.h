#pragma once
// A printer in millimetres and Arial whose jobs are recorded, and look-ups into a job.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "impresora/Printer.h"

struct Grabadora : ::testing::Test {
    std::shared_ptr<impresora::Grabacion> grabacion = std::make_shared<impresora::Grabacion>();
    impresora::Printer p{grabacion};

    void SetUp() override {
        p.setScaleMode(impresora::escala::Milimetros);
        p.setFontName(QStringLiteral("arial"));
    }

    // Ends the job and gives it.
    impresora::Trabajo Pagina() {
        p.EndDoc();
        return grabacion->Trabajos().empty() ? impresora::Trabajo{} : grabacion->Trabajos().back();
    }
};

using Tipo = impresora::Primitiva::Tipo;

inline std::vector<impresora::Primitiva> DelTipo(const impresora::Trabajo& t, Tipo tipo) {
    std::vector<impresora::Primitiva> r;
    for (const auto& d : t)
        if (d.tipo == tipo) r.push_back(d);
    return r;
}

// The text primitive with that text; fails the test when there is none.
inline impresora::Primitiva Texto(const impresora::Trabajo& t, const QString& texto) {
    for (const auto& d : t)
        if (d.tipo == Tipo::Texto && d.texto == texto) return d;
    ADD_FAILURE() << "no text " << texto.toStdString();
    return {};
}
