#pragma once
#include <cstdint>

#include <QString>

// The taxpayer import: reads an interchange file line by line (what it holds of the file is bounded
// by a line) and stores every line that the data server's check accepts as a taxpayer of the user
// database: a new one, or, when a stored taxpayer has the line's identity number, in his place (at
// once when `automatico`, otherwise after a Yes/No question; No leaves him as he is). The two
// declaration counters of the line are not taken: a new taxpayer starts at 0 and a replaced one
// keeps the ones stored for him, since they count his parties in this database. Every reason
// why a line was not stored goes to the error file "Errores.txt" beside the imported file, in the
// language of the interface; the file takes its place whole once the run ends, and when it cannot be
// written the earlier one stays as it was and the summary says so.
//
// The whole run is one scope of the data server, so that it commits once: a line that fails undoes
// only its own work. The scope is committed before each question and begun again after it, since
// it never waits for the user. When the scope's work cannot be kept (the disk is full, or the
// engine undid it), the run stops there: what was committed stays, and the user is told why in
// words and what was stored, not that the lines were wrong.
//
// Fields are read at their widths and their trailing blanks taken off before the look-up, the check
// and the save, so that a short identity number finds its taxpayer; only the two one-character
// kinds are checked as the line holds them (a blank kind is wrong).

struct ResultadoImportacion {
    // False when the run stopped before its first line, or when the user database could not keep
    // its work (a full disk): the message is shown, and the window stays as it was, so that the
    // file, or another one, can be imported.
    bool hecho = false;
    int32_t Total = 0;        // lines read
    int32_t Importados = 0;   // stored, new or replaced
    int32_t Incorrectos = 0;  // not stored: too short, refused by the check or by the save, or failed
    int32_t Sustituidos = 0;  // stored taxpayers replaced
    int32_t Ignorados = 0;    // stored taxpayers left as they were at the user's answer
    // The encoding the file is in ("UTF-8", "UTF-16") when it is not the format's code page: none
    // of its lines was read as a taxpayer. Empty for a file in the code page.
    QString otraCodificacion;
    QString ficheroErrores;   // the error file's path
    // The system's error number when the error file could not be written whole: the earlier file
    // is as it was. 0 when it was written.
    int falloErrores = 0;
};

ResultadoImportacion ImportarContribuyentes(const QString& ruta, bool automatico);

// The summary message at the end of a run, or none.
void MensajeResumen(const ResultadoImportacion& r);

// The error file of an import of `ruta`.
QString FicheroErrores(const QString& ruta);

// The line of the error file that tells one failed check of the data server (codes 1 to 29) on
// input line `linea`, whose identity-number field is `dni` (its nine characters, untrimmed), in
// the language of the interface. A code outside them leaves the line ending in ": ".
QString LineaFallo(int32_t linea, const QString& dni, int codigo);
