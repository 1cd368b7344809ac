#pragma once
#include <functional>

#include <QString>

class cExportar;

// The writer of the interchange file, run by the export window's Aceptar with the chosen target.
// It checks the identity numbers of all chosen taxpayers, makes every line (a number that does
// not fit its field refuses the export, naming the taxpayer and the field), asks before it
// replaces an existing file, and writes the whole file beside the target first, putting it in
// place only once complete with the permissions of the file it replaces, so that a failure (a
// missing folder, a full disk) leaves the old file as it was. Every refusal and failure is told in
// a message box, its cause in words; true only once the file is written, when the window closes.
bool ExportarContribuyentes(const QString& ruta);

// The wrong identity numbers of the export table, each as ", " and the number as the record holds
// it (with its blanks), in table order; "" when all are right. An official number ("O") is
// asked of `oficialValido`; any other must hold something that is not the number zero.
QString NifsErroneos(const cExportar& exportar, const std::function<bool(const QString&)>& oficialValido);
