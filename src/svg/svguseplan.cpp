#include "svgdocument.h"

#include "svglimits.h"
#include "svgroot.h"

#include <QCoreApplication>

#include <algorithm>
#include <unordered_map>

// Which use elements show their target. One rule serves the painter, the
// boxes, the hit tests and the limit on reading: a use whose target leads
// back to it (directly or through other uses) shows nothing, and a use that
// would show more shapes, or nest them deeper, than the limits allow shows
// nothing either. What remains expands without cycles, so the shapes it
// draws and the depth it reaches are counted exactly, without recursion.

namespace {

struct Node
{
    int index = -1;    // order of discovery, -1 before
    int low = 0;       // lowest index reachable while on the stack
    int component = -1;
    bool onStack = false;
    bool counted = false;
    int64_t shown = 0;   // elements drawn, self and through uses, up to the limit + 1
    int height = 0;      // levels of elements, self and through uses
};

class UsePlanner
{
public:
    explicit UsePlanner(const std::vector<CSVGElementUse *> &uses) : m_uses(uses) {}

    void Plan();
    int64_t Shown(CSVGElementUse *use) { return m_expands.count(use) ? m_nodes[Target(use)].shown : 0; }
    bool Expands(CSVGElementUse *use) const { return m_expands.count(use) != 0; }
    bool CutForCount() const { return m_cutForCount; }
    bool CutForDepth() const { return m_cutForDepth; }

private:
    CSVGElement *Target(CSVGElementUse *use) { return use->Referenced(); }
    // What an element leads to: its children and, for a use, its target.
    std::vector<CSVGElement *> Successors(CSVGElement *element, bool onlyExpanding);
    void FindCycles(CSVGElement *start);
    void Count(CSVGElement *start);

    const std::vector<CSVGElementUse *> &m_uses;
    std::unordered_map<CSVGElement *, Node> m_nodes;
    std::unordered_map<CSVGElementUse *, bool> m_expands;   // the uses that show their target
    std::vector<CSVGElement *> m_stack;
    int m_nextIndex = 0;
    int m_components = 0;
    bool m_cutForCount = false;
    bool m_cutForDepth = false;
};

std::vector<CSVGElement *> UsePlanner::Successors(CSVGElement *element, bool onlyExpanding)
{
    std::vector<CSVGElement *> next(element->Children().begin(), element->Children().end());
    if (element->GetTagId() == SVGTag::Use) {
        auto *use = static_cast<CSVGElementUse *>(element);
        CSVGElement *target = Target(use);
        if (target && (!onlyExpanding || m_expands.count(use)))
            next.push_back(target);
    }
    return next;
}

void UsePlanner::FindCycles(CSVGElement *start)
{
    // Tarjan's strongly connected components, walked with a stack of its own.
    struct Frame
    {
        CSVGElement *element;
        std::vector<CSVGElement *> next;
        size_t i;
    };
    if (m_nodes[start].index >= 0)
        return;
    std::vector<Frame> frames;
    const auto enter = [&](CSVGElement *e) {
        Node &node = m_nodes[e];
        node.index = node.low = m_nextIndex++;
        node.onStack = true;
        m_stack.push_back(e);
        frames.push_back({e, Successors(e, false), 0});
    };
    enter(start);
    while (!frames.empty()) {
        Frame &frame = frames.back();
        if (frame.i < frame.next.size()) {
            CSVGElement *next = frame.next[frame.i++];
            Node &successor = m_nodes[next];
            if (successor.index < 0)
                enter(next);
            else if (successor.onStack)
                m_nodes[frame.element].low = std::min(m_nodes[frame.element].low, successor.index);
            continue;
        }
        CSVGElement *element = frame.element;
        Node &node = m_nodes[element];
        if (node.low == node.index) {
            CSVGElement *member = nullptr;
            do {
                member = m_stack.back();
                m_stack.pop_back();
                m_nodes[member].onStack = false;
                m_nodes[member].component = m_components;
            } while (member != element);
            ++m_components;
        }
        const int low = node.low;
        frames.pop_back();
        if (!frames.empty()) {
            Node &parent = m_nodes[frames.back().element];
            parent.low = std::min(parent.low, low);
        }
    }
}

void UsePlanner::Count(CSVGElement *start)
{
    // Children and targets are counted before the element that leads to them.
    std::vector<std::pair<CSVGElement *, bool>> work{{start, false}};
    while (!work.empty()) {
        auto [element, ready] = work.back();
        work.pop_back();
        Node &node = m_nodes[element];
        if (node.counted)
            continue;
        const std::vector<CSVGElement *> next = Successors(element, true);
        if (!ready) {
            work.emplace_back(element, true);
            for (CSVGElement *e : next) {
                if (!m_nodes[e].counted)
                    work.emplace_back(e, false);
            }
            continue;
        }
        int64_t shown = 1;
        int height = 0;
        for (CSVGElement *e : next) {
            const Node &successor = m_nodes[e];
            shown = std::min(shown + successor.shown, SVGLimits::MaxDrawnElements + 1);
            height = std::max(height, successor.height);
        }
        Node &done = m_nodes[element];
        done.shown = shown;
        done.height = height + 1;
        done.counted = true;
    }
}

void UsePlanner::Plan()
{
    for (CSVGElementUse *use : m_uses) {
        if (CSVGElement *target = Target(use))
            FindCycles(target);
    }
    // A use on a cycle (its target leads back to it) shows nothing.
    for (CSVGElementUse *use : m_uses) {
        CSVGElement *target = Target(use);
        const auto node = m_nodes.find(use);
        const bool cyclic = node != m_nodes.end() && node->second.component == m_nodes[target].component;
        if (target && !cyclic)
            m_expands[use] = true;
    }
    // Targets are counted from the innermost out; a use that would reach
    // beyond the limits is cut, and what leads to it counts without it.
    for (CSVGElementUse *use : m_uses) {
        if (!m_expands.count(use))
            continue;
        CSVGElement *target = Target(use);
        Count(target);
        const Node &counted = m_nodes[target];
        const bool tooMany = counted.shown > SVGLimits::MaxDrawnElements;
        const bool tooDeep = counted.height >= SVGLimits::MaxExpandedDepth;
        if (tooMany || tooDeep)
            m_expands.erase(use);
        m_cutForCount = m_cutForCount || tooMany;
        m_cutForDepth = m_cutForDepth || tooDeep;
    }
}

void CollectUses(CSVGElement *root, std::vector<CSVGElementUse *> &uses, int64_t &elements)
{
    std::vector<CSVGElement *> work{root};
    while (!work.empty()) {
        CSVGElement *element = work.back();
        work.pop_back();
        ++elements;
        if (element->GetTagId() == SVGTag::Use)
            uses.push_back(static_cast<CSVGElementUse *>(element));
        work.insert(work.end(), element->Children().begin(), element->Children().end());
    }
}

} // namespace

void CSVGDocument::PlanUses()
{
    m_usePlanValid = true;
    std::vector<CSVGElementUse *> uses;
    int64_t elements = 0;
    CollectUses(this, uses, elements);
    UsePlanner planner(uses);
    if (!uses.empty())
        planner.Plan();
    m_shownElements = elements;
    m_usesTooDeep = planner.CutForDepth();
    m_usesTooMany = planner.CutForCount();
    for (CSVGElementUse *use : uses) {
        use->SetExpands(planner.Expands(use));
        m_shownElements = std::min(m_shownElements + planner.Shown(use), SVGLimits::MaxDrawnElements + 1);
    }
}

bool CSVGDocument::UseExpands(const CSVGElementUse *use)
{
    if (!m_usePlanValid)
        PlanUses();
    return use->Expands();
}

int64_t CSVGDocument::ShownElementCount()
{
    if (!m_usePlanValid)
        PlanUses();
    return m_shownElements;
}

QString CSVGDocument::UsesBeyondLimits()
{
    if (!m_usePlanValid)
        PlanUses();
    if (m_usesTooDeep)
        return QCoreApplication::translate("CSVGDocument",
                                           "The drawing nests its elements deeper than %1 levels "
                                           "through its use elements.")
            .arg(SVGLimits::MaxExpandedDepth);
    if (m_usesTooMany || m_shownElements > SVGLimits::MaxDrawnElements)
        return QCoreApplication::translate(
                   "CSVGDocument", "The drawing would show more than %1 shapes through its use elements.")
            .arg(SVGLimits::MaxDrawnElements);
    return QString();
}
