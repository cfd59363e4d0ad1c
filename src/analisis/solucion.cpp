// SPDX-License-Identifier: GPL-3.0-or-later
#include "solucion.h"

#include "../core/interprete.h"
#include "../core/partida.h"

#include <algorithm>
#include <deque>
#include <iterator>

namespace analisis {

using namespace nucleo;

// A game of the rules' own, played with no window, where every action is tried.
struct Solucion::Mesa {
    explicit Mesa(const Mundo &mundo) : partida(mundo, ajustes) {}
    Ajustes ajustes;
    Partida partida;
};

Solucion::Solucion(const Mundo &mundo, int limite, const std::atomic<bool> *parar)
    : mundo_(mundo), limite_(limite), parar_(parar) {
    Mesa mesa(mundo);
    mesa.partida.empezar();
    explorar(mesa.partida.situacion());
}

Solucion::Solucion(const Mundo &mundo, const Situacion &desde, int limite) : mundo_(mundo), limite_(limite) {
    explorar(desde);
}

// Breadth first, so the first way to a situation is a shortest one. Only a
// row of the script changes the game: a sentence no row's key spells gets a
// word-match answer or a refusal, so only the sentences clicks build for
// some key are tried, and the rules decide what each does.
void Solucion::explorar(const Situacion &inicio) {
    Mesa mesa(mundo_);
    mesa.partida.situar(inicio);
    const Situacion primera = mesa.partida.situacion();
    nodos_.push_back({primera, primera.clave()});
    indices_.insert(nodos_.front().clave, 0);
    for (size_t i = 0; i < nodos_.size(); ++i) {
        if (i >= size_t(limite_) || (parar_ && *parar_)) {
            completa_ = false;
            break;
        }
        const Situacion s = nodos_[i].situacion;
        if (!mundo_.pantalla(s.pantalla))
            continue;
        pantallas_ << s.pantalla;
        for (const QString &o : s.objetos)
            objetos_ << o.toUpper();
        for (const QString &m : s.marcas)
            marcas_ << m;
        mesa.partida.situar(s);
        probarFrases(mesa, i);
        probarFlechas(mesa, i);
    }
    medirDistancias();
}

// What clicks name in a situation: the screen's things (worked out once for
// each screen, with the corpse or not), the corpse where it shows, the items held.
std::vector<Nombrable> Solucion::nombresEn(const Situacion &s) {
    const auto donde = std::pair{s.pantalla, s.muerto};
    if (!cosas_.contains(donde))
        cosas_.insert(donde, cosasClicables(mundo_, s.pantalla, s.muerto));
    std::vector<Nombrable> nombres = cosas_.value(donde);
    if (s.muerto)
        nombres.push_back({QString::fromUtf8(mundo_.muerto.nombre), true, false, Origen::Muerto});
    std::transform(s.objetos.begin(), s.objetos.end(), std::back_inserter(nombres), [](const QString &o) {
        return Nombrable{o, true, false, Origen::Objeto};  // items never complete a sentence
    });
    return nombres;
}

// Every sentence clicks build there for some key of the rows that can
// answer, each once, said and undone.
void Solucion::probarFrases(Mesa &mesa, size_t i) {
    const Situacion s = nodos_[i].situacion;
    const std::vector<Nombrable> nombres = nombresEn(s);
    Estado estado;
    estado.pantalla = s.pantalla;
    estado.marcas = QSet<QString>(s.marcas.begin(), s.marcas.end());
    QSet<QString> probadas;
    for (const std::vector<Orden> *tabla : {&mundo_.globales, &mundo_.pantalla(s.pantalla)->ordenes})
        for (const Orden &fila : *tabla)
            for (const char *c : fila.claves)
                for (const Construida &hecha : construirFrases(mundo_.verbos, nombres, QString::fromUtf8(c))) {
                    if (probadas.contains(hecha.frase))
                        continue;
                    probadas << hecha.frase;
                    const Orden *responde = ordenPara(mundo_, hecha.frase, estado);
                    if (!responde)
                        continue;
                    ordenes_ << responde;
                    if (std::vector<int> &en = respuestas_[responde]; en.empty() || en.back() != int(i))
                        en.push_back(int(i));
                    if (decir(mesa, i, hecha, responde))
                        mesa.partida.situar(s);
                }
}

// One sentence said where node i stands: where it leads, noted as a step of
// the node. False when the game is where it was.
bool Solucion::decir(Mesa &mesa, size_t i, const Construida &hecha, const Orden *responde) {
    Partida &partida = mesa.partida;
    Accion a{.verbo = hecha.verbo,
             .nombres = hecha.nombres,
             .frase = hecha.frase,
             .desde = nodos_[i].situacion.pantalla,
             .orden = responde};
    QStringList dichos;
    for (const Nombrable &n : hecha.nombres)
        dichos << n.nombre;
    const int fines = partida.fines();
    partida.decir(hecha.verbo, dichos);
    if (partida.conversacion().enCurso()) {
        charlas_ << partida.conversacion().charla();
        a.charla = true;
        partida.terminarConversacion();
    }
    a.hasta = partida.situacion().pantalla;
    if (partida.fines() == fines)
        return llegar(partida, i, a);
    a.gana = true;
    nodos_[i].pasos.push_back({a, -1});
    return true;
}

// Each arrow on show, crossed and undone.
void Solucion::probarFlechas(Mesa &mesa, size_t i) {
    const Situacion s = nodos_[i].situacion;
    Partida &partida = mesa.partida;
    for (const Lado lado : {Lado::Izquierda, Lado::Derecha}) {
        if (!partida.flechaVisible(lado))
            continue;
        partida.cruzar(lado);
        const Accion a{
            .tipo = Accion::Tipo::Flecha, .lado = lado, .desde = s.pantalla, .hasta = partida.situacion().pantalla};
        if (llegar(partida, i, a))
            partida.situar(s);
    }
}

// Where the game now stands, reached from node i by that action: a new node
// when first reached. False when it stands where node i does.
bool Solucion::llegar(const Partida &partida, size_t desde, const Accion &accion) {
    const Situacion ahora = partida.situacion();
    const QString clave = ahora.clave();
    if (clave == nodos_[desde].clave)
        return false;
    int destino = indices_.value(clave, -1);
    if (destino < 0) {
        destino = int(nodos_.size());
        indices_.insert(clave, destino);
        nodos_.push_back({ahora, clave, {}, int(desde), int(nodos_[desde].pasos.size())});
    }
    nodos_[desde].pasos.push_back({accion, destino});
    return true;
}

// Backwards from the wins: how many actions each situation lies from one.
void Solucion::medirDistancias() {
    std::vector<std::vector<int>> antes(nodos_.size());
    std::deque<int> cola;
    distancias_.assign(nodos_.size(), -1);
    for (size_t i = 0; i < nodos_.size(); ++i)
        for (const Transicion &p : nodos_[i].pasos) {
            if (p.destino >= 0)
                antes[size_t(p.destino)].push_back(int(i));
            else if (distancias_[i] < 0) {
                distancias_[i] = 1;
                cola.push_back(int(i));
            }
        }
    while (!cola.empty()) {
        const int n = cola.front();
        cola.pop_front();
        for (int previo : antes[size_t(n)])
            if (distancias_[size_t(previo)] < 0) {
                distancias_[size_t(previo)] = distancias_[size_t(n)] + 1;
                cola.push_back(previo);
            }
    }
}

std::optional<Accion> Solucion::siguiente(const Situacion &s) const {
    const std::vector<Accion> resto = planDesde(s);
    if (resto.empty())
        return std::nullopt;
    return resto.front();
}

std::vector<Accion> Solucion::planDesde(const Situacion &s) const { return planDesde(indice(s)); }

// Each step the first action, in the order they were tried, one action nearer a win.
std::vector<Accion> Solucion::planDesde(int nodo) const {
    std::vector<Accion> resto;
    while (distancia(nodo) > 0) {
        const int d = distancia(nodo);
        const std::vector<Transicion> &salen = nodos_[size_t(nodo)].pasos;
        const auto p = std::find_if(salen.begin(), salen.end(), [&](const Transicion &x) {
            return x.destino < 0 ? d == 1 : distancia(x.destino) == d - 1;
        });
        resto.push_back(p->accion);  // one always is: that is how d was reached
        nodo = p->destino;
    }
    return resto;
}

std::vector<Accion> Solucion::planPor(const Situacion &s, const Accion &paso) const {
    const int inicio = indice(s);
    if (inicio < 0 || paso.tipo != Accion::Tipo::Frase)
        return {};
    // Breadth first over travel alone; each situation reached, how (its node
    // before and the step out of it) and in how many actions.
    QHash<int, std::pair<int, int>> como{{inicio, {-1, -1}}};
    QHash<int, int> largos{{inicio, 0}};
    std::deque<int> cola{inicio};
    int mejor = -1, mejorPaso = -1, mejorLargo = 0;
    while (!cola.empty()) {
        const int n = cola.front();
        cola.pop_front();
        const std::vector<Transicion> &salen = pasos(n);
        for (size_t k = 0; k < salen.size(); ++k) {
            const Transicion &t = salen[k];
            if (esViaje(t.accion)) {
                if (!como.contains(t.destino)) {
                    como.insert(t.destino, {n, int(k)});
                    largos.insert(t.destino, largos.value(n) + 1);
                    cola.push_back(t.destino);
                }
                continue;
            }
            if (t.accion.desde != paso.desde || t.accion.frase != paso.frase)
                continue;
            const int resto = t.destino < 0 ? 0 : distancia(t.destino);
            const int largo = largos.value(n) + 1 + resto;
            if (resto >= 0 && (mejor < 0 || largo < mejorLargo)) {
                mejor = n;
                mejorPaso = int(k);
                mejorLargo = largo;
            }
        }
    }
    if (mejor < 0)
        return {};
    std::vector<Accion> r;
    for (int n = mejor; como.value(n).first >= 0; n = como.value(n).first)
        r.insert(r.begin(), pasos(como.value(n).first)[size_t(como.value(n).second)].accion);
    const Transicion &hecho = pasos(mejor)[size_t(mejorPaso)];
    r.push_back(hecho.accion);
    if (hecho.destino >= 0) {
        const std::vector<Accion> resto = planDesde(hecho.destino);
        r.insert(r.end(), resto.begin(), resto.end());
    }
    return r;
}

bool Solucion::sinSalida(const Situacion &s) const {
    const int n = indice(s);
    return completa_ && n >= 0 && distancia(n) < 0;
}

std::vector<int> Solucion::recorrido(int nodo) const {
    std::vector<int> r;
    for (int n = nodo; n >= 0; n = nodos_[size_t(n)].padre)
        r.insert(r.begin(), n);
    return r;
}

std::vector<Accion> Solucion::caminoHasta(int nodo) const {
    std::vector<Accion> camino;
    for (int n = nodo; nodos_[size_t(n)].padre >= 0; n = nodos_[size_t(n)].padre) {
        const Nodo &aqui = nodos_[size_t(n)];
        camino.insert(camino.begin(), nodos_[size_t(aqui.padre)].pasos[size_t(aqui.porPaso)].accion);
    }
    return camino;
}

// Situations are explored nearest first, so the first way in found for an
// action is a shortest one.
std::vector<Solucion::Callejon> Solucion::callejones() const {
    std::vector<Callejon> r;
    if (!completa_ || !ganable())
        return r;
    QSet<QString> contadas;
    for (size_t i = 0; i < nodos_.size(); ++i) {
        if (distancia(int(i)) < 0)
            continue;
        for (const Transicion &p : nodos_[i].pasos) {
            if (p.destino < 0 || distancia(p.destino) >= 0)
                continue;
            const Accion &a = p.accion;
            const QString cual = a.tipo == Accion::Tipo::Frase
                                     ? a.frase.toUpper()
                                     : QStringLiteral("%1 %2").arg(a.desde).arg(a.lado == Lado::Derecha);
            if (contadas.contains(cual))
                continue;
            contadas << cual;
            std::vector<Accion> camino = caminoHasta(int(i));
            camino.push_back(a);
            r.push_back({nodos_[size_t(p.destino)].situacion, std::move(camino)});
        }
    }
    return r;
}

}  // namespace analisis
