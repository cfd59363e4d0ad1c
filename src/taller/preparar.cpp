// SPDX-License-Identifier: GPL-3.0-or-later
#include "preparar.h"

#include "../analisis/alcance.h"
#include "../core/partida.h"

#include <QCommandLineParser>
#include <algorithm>

namespace taller {

// A help request returns Qt's help text, which begins with "Usage", so it travels the same error
// path as every other message.
std::variant<Preparativos, QString> leerOpciones(const QStringList &argumentos, const nucleo::Mundo &mundo) {
    QCommandLineParser l;
    l.setApplicationDescription(QStringLiteral("Opens the game window on any screen, for people making content."));
    const QCommandLineOption pantalla(QStringLiteral("pantalla"),
                                      QStringLiteral("The screen to open on (1 to %1).").arg(mundo.pantallas.size()),
                                      QStringLiteral("n"));
    const QCommandLineOption objeto(QStringLiteral("objeto"), QStringLiteral("An item to hold (again for more)."),
                                    QStringLiteral("nombre"));
    const QCommandLineOption marca(QStringLiteral("marca"), QStringLiteral("A story flag to set (again for more)."),
                                   QStringLiteral("marca"));
    const QCommandLineOption muerto(QStringLiteral("muerto"), QStringLiteral("Show the corpse on any screen."));
    const QCommandLineOption cajas(QStringLiteral("cajas"),
                                   QStringLiteral("Outline the boxes and the walking bounds from the start (F2)."));
    const QCommandLineOption grafico(QStringLiteral("grafico"),
                                     QStringLiteral("Print the case's chart from that set-up (Graphviz dot) and end; "
                                                    "tools/grafico.sh draws it."));
    const QCommandLineOption plan(QStringLiteral("plan"),
                                  QStringLiteral("Print the solver's shortest plan from that set-up, one action a "
                                                 "line with its place, and the situations searched, and end; "
                                                 "tools/plan.sh prints it."));
    const QCommandLineOption revisar(QStringLiteral("revisar"),
                                     QStringLiteral("Check the content as a Debug start of the game does, print "
                                                    "every problem and end (failing when there is one)."));
    const QCommandLineOption comparar(
        QStringLiteral("comparar"),
        QStringLiteral("With --grafico: mark what is new or gone against that chart "
                       "(by default docs/grafico-del-caso.dot, when there; \"\" for none)."),
        QStringLiteral("dot"));
    l.addOptions({pantalla, objeto, marca, muerto, cajas, grafico, plan, revisar, comparar});
    l.addHelpOption();
    // Unknown options and missing values fail here. Help is checked next, before any value is
    // validated.
    if (!l.parse(argumentos))
        return l.errorText();
    if (l.isSet(QStringLiteral("help")))
        return l.helpText();
    // Only the first stray argument is named in the message.
    if (!l.positionalArguments().isEmpty())
        return QStringLiteral("Unknown argument: %1").arg(l.positionalArguments().front());
    Preparativos p;
    if (l.isSet(pantalla)) {
        bool ok = false;
        // A value that is not a number, or a screen the world lacks, gives the message. For
        // example "--pantalla abc" leaves ok false and yields "No screen abc: the screens are 1 to
        // N."
        p.pantalla = l.value(pantalla).toInt(&ok);
        if (!ok || !mundo.pantalla(p.pantalla))
            return QStringLiteral("No screen %1: the screens are 1 to %2.")
                .arg(l.value(pantalla))
                .arg(mundo.pantallas.size());
    }
    // Each repeat of an option adds one entry in command-line order; duplicates are dropped later
    // in situacionPreparada.
    p.objetos = l.values(objeto);
    p.marcas = l.values(marca);
    p.muerto = l.isSet(muerto);
    p.cajas = l.isSet(cajas);
    p.grafico = l.isSet(grafico);
    p.plan = l.isSet(plan);
    p.revisar = l.isSet(revisar);
    // The default path stays unless the option is given. An explicit "" empties it, and the caller
    // then compares with nothing.
    if (l.isSet(comparar))
        p.comparar = l.value(comparar);
    return p;
}

// s arrives by value and the changed copy is returned. A pantalla of 0 keeps s's own screen.
nucleo::Situacion situacionPreparada(const nucleo::Mundo &m, nucleo::Situacion s, const Preparativos &p) {
    if (p.pantalla)
        s.pantalla = p.pantalla;
    // The corpse shows where a door brings it.
    s.muerto = s.muerto || p.muerto || analisis::Alcance(m).muertoEn(s.pantalla);
    // Items already held are matched ignoring case, so "llave" adds nothing when "Llave" is held.
    // Flags are matched exactly.
    for (const QString &o : p.objetos)
        if (!s.objetos.contains(o, Qt::CaseInsensitive))
            s.objetos << o;
    for (const QString &marca : p.marcas)
        if (!s.marcas.contains(marca))
            s.marcas << marca;
    // Sorted so the same set of flags comes out in one order, whatever order they were given in.
    s.marcas.sort();
    return s;
}

void preparar(nucleo::Partida &partida, const Preparativos &p) {
    // Starts from the live game's own situation, not a new game's.
    partida.situar(situacionPreparada(partida.mundo(), partida.situacion(), p));
}

}  // namespace taller
