#pragma once

#include "pointertable.h"

#include <algorithm>
#include <vector>

class CSVGElement;

// The selected elements in the order they were selected. Whether an element
// is selected is asked for every element that an operation on a whole
// drawing touches, and undo records take thousands of elements out one at a
// time: both cost the same whatever the size of the selection. An element
// taken out leaves a gap that the next look at the list closes, all gaps in
// one pass.
class CSVGSelectionList
{
public:
    // False when the element was selected already.
    bool Add(CSVGElement *element)
    {
        // Gaps are closed before they outnumber the elements: selecting and
        // unselecting again and again keeps the list as long as what it holds.
        if (m_list.size() >= 2 * m_places.size() + 16)
            CloseGaps();
        if (!m_places.insert(element, m_list.size()).second)
            return false;
        m_list.push_back(element);
        return true;
    }

    // False when the element was not selected.
    bool Remove(const CSVGElement *element)
    {
        const size_t *place = m_places.find(element);
        if (!place)
            return false;
        m_list[*place] = nullptr;
        m_places.erase(element);
        return true;
    }

    bool Contains(const CSVGElement *element) const { return m_places.contains(element); }

    void Clear()
    {
        m_list.clear();
        m_places.clear();
    }

    size_t size() const { return m_places.size(); }
    bool empty() const { return m_places.empty(); }
    CSVGElement *front() const { return Elements().front(); }
    std::vector<CSVGElement *>::const_iterator begin() const { return Elements().begin(); }
    std::vector<CSVGElement *>::const_iterator end() const { return Elements().end(); }
    operator const std::vector<CSVGElement *> &() const { return Elements(); }

    const std::vector<CSVGElement *> &Elements() const
    {
        if (m_list.size() != m_places.size())
            CloseGaps();
        return m_list;
    }

    // The same elements in another order.
    template <typename Less>
    void Sort(Less less)
    {
        Elements();
        std::stable_sort(m_list.begin(), m_list.end(), less);
        Renumber();
    }

    // The first elements of the list put in the given order: they must be
    // the same elements.
    template <typename Element>
    void Reorder(const std::vector<Element *> &order)
    {
        Elements();
        std::copy(order.begin(), order.end(), m_list.begin());
        Renumber();
    }

private:
    void CloseGaps() const
    {
        m_list.erase(std::remove(m_list.begin(), m_list.end(), nullptr), m_list.end());
        Renumber();
    }

    void Renumber() const
    {
        for (size_t i = 0; i < m_list.size(); ++i)
            *m_places.find(m_list[i]) = i;
    }

    mutable std::vector<CSVGElement *> m_list;
    // Each element's place in the list.
    mutable PointerMap<CSVGElement, size_t> m_places;
};
