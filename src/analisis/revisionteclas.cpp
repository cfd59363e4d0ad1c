// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the key table: each key code taken by one row, and each row
// listed by the documents that list the keys.
#include "revision.h"

#include <QHash>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace analisis {

namespace {

// A key code as Qt names it ("Key_F3"), or in hexadecimal.
QString nombreDeCodigo(int codigo) {
    if (const char *nombre = QMetaEnum::fromType<Qt::Key>().valueToKey(codigo))
        return QString::fromLatin1(nombre);
    return QStringLiteral("0x") + QString::number(codigo, 16);
}

}  // namespace

QStringList revisarTeclas(const std::vector<FilaDeTeclas> &tabla, const std::vector<ListaDeTeclas> &documentos) {
    QStringList problemas;
    auto donde = [&](size_t k) { return QStringLiteral("tecla %1 \"%2\"").arg(k + 1).arg(tabla[k].nombre); };
    QHash<int, size_t> primera;  // the row that takes each code first
    for (size_t k = 0; k < tabla.size(); ++k)
        for (int codigo : tabla[k].codigos) {
            if (const auto otra = primera.constFind(codigo); otra != primera.constEnd()) {
                problemas << donde(k) + QStringLiteral(": its key %1 is %2's already, so a press of it asks for %3")
                                            .arg(nombreDeCodigo(codigo),
                                                 *otra == k ? QStringLiteral("this row") : donde(*otra),
                                                 *otra == k ? QStringLiteral("one action twice")
                                                            : QStringLiteral("one of two actions"));
                continue;
            }
            primera.insert(codigo, k);
        }
    for (size_t k = 0; k < tabla.size(); ++k)
        for (const ListaDeTeclas &d : documentos) {
            const QString nombre = d.ingles ? tabla[k].enIngles : tabla[k].nombre;
            if (!d.nombres.contains(nombre))
                problemas << donde(k) +
                                 QStringLiteral(": %1 does not list \"%2\" among its keys").arg(d.archivo, nombre);
        }
    return problemas;
}

QStringList teclasDelDocumento(const QString &texto, const QString &formato) {
    QStringList r;
    if (formato == QLatin1String("markdown")) {
        // | Key | Does | under "## Keys", after the header and its rule
        const QString seccion = texto.section(QStringLiteral("\n## Keys\n"), 1).section(QStringLiteral("\n## "), 0, 0);
        for (const QString &l : seccion.split(u'\n'))
            if (l.startsWith(QLatin1String("| ")) && !l.startsWith(QLatin1String("| Key ")))
                r << l.section(u'|', 1, 1).trimmed();
    } else if (formato == QLatin1String("man")) {
        // .TP / .B key under .SH KEYS or .SH TECLAS
        static const QRegularExpression seccionRe(QStringLiteral("\n\\.SH (KEYS|TECLAS)\n(.*?)(\n\\.SH |$)"),
                                                  QRegularExpression::DotMatchesEverythingOption);
        const QStringList lineas = seccionRe.match(texto).captured(2).split(u'\n');
        for (qsizetype i = 0; i + 1 < lineas.size(); ++i)
            if (lineas[i] == QLatin1String(".TP") && lineas[i + 1].startsWith(QLatin1String(".B ")))
                r << lineas[i + 1].mid(3).remove(u'"').replace(QLatin1String("\\-"), QLatin1String("-"));
    } else {
        // <code> of the description's items
        QXmlStreamReader xml(texto);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("code"))
                r << xml.readElementText();
    }
    return r;
}

}  // namespace analisis
