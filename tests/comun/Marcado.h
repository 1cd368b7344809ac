#pragma once
// What a label shows of the text it was given: the text itself when it takes it as plain text, and
// what is left of it once read as markup otherwise. A label that shows outside data (a name from
// the database, a path, the answer of the update endpoint) shows it as typed:
//
//   EXPECT_EQ(prueba::Mostrado(*f->lblFichero), ruta);
#include <QLabel>
#include <QTextDocumentFragment>

namespace prueba {

inline QString Mostrado(const QLabel& l) {
    const bool marcado = l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
    return marcado ? QTextDocumentFragment::fromHtml(l.text()).toPlainText() : l.text();
}

}  // namespace prueba
