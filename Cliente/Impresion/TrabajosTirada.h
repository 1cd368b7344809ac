#pragma once
#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

// The jobs of a print run, what each is called and what the print window says of it.

// One job: the page of a copy (anexo 0) or one of the annex pages that follow it (from 1).
struct TrabajoTirada {
    QString copia;
    int32_t anexo = 0;

    bool operator==(const TrabajoTirada&) const = default;
};

// The jobs in the order they print: each copy code followed by its annex pages, the bank copy
// alone.
std::vector<TrabajoTirada> TrabajosTirada(const QStringList& copias, int32_t anexos);

// The declaration as a document's name: its model and its key in six digits ("60A-000123").
QString NombreDocumento(const QString& modelo, int32_t csde);

// The part of the document a job holds, in the language of the interface, in plain letters
// for a file name: "interesado", "interesado-anexo-1".
QString ParteTrabajo(const TrabajoTirada& t);

// What the window says while job k of n prints: "Imprimiendo 3 de 9: ejemplar para el
// interesado".
QString TextoImprimiendo(int k, int n, const TrabajoTirada& t);

// Before a run replaces files that already exist in its folder: their names, five at most and
// then how many more, and whether to replace them.
QString PreguntaReemplazar(const QString& carpeta, const QStringList& nombres);

// The line that closes a run saved as n PDF files in the folder.
QString TextoFicherosGuardados(int n, const QString& carpeta);

// A file of the run that could not be saved (its full path), with the cause in words as the
// system's error number tells it; the system's own text goes to the log only.
QString TextoFicheroNoGuardado(const QString& fichero, int codigo, const QString& textoSistema);
