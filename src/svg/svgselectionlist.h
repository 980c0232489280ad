#pragma once

#include "placedlist.h"

#include <algorithm>
#include <vector>

inline CSVGElement *ElementOf(CSVGElement *element)
{
    return element;
}

// The selected elements in the order they were selected. Whether an element
// is selected is asked for every element that an operation on a whole
// drawing touches, and undo records take thousands of elements out one at a
// time: both cost the same whatever the size of the selection.
class CSVGSelectionList
{
public:
    // False when the element was selected already.
    bool Add(CSVGElement *element)
    {
        if (m_list.find(element))
            return false;
        m_list.add(element);
        return true;
    }

    // False when the element was not selected.
    bool Remove(const CSVGElement *element) { return m_list.remove(element); }

    bool Contains(const CSVGElement *element) const { return m_list.find(element) != nullptr; }

    void Clear() { m_list.clear(); }

    size_t size() const { return m_list.size(); }
    bool empty() const { return m_list.size() == 0; }
    CSVGElement *front() const { return Elements().front(); }
    std::vector<CSVGElement *>::const_iterator begin() const { return Elements().begin(); }
    std::vector<CSVGElement *>::const_iterator end() const { return Elements().end(); }
    operator const std::vector<CSVGElement *> &() const { return Elements(); }

    const std::vector<CSVGElement *> &Elements() const { return m_list.items(); }

    // The same elements in another order.
    template <typename Less>
    void Sort(Less less)
    {
        std::vector<CSVGElement *> &elements = m_list.items();
        std::stable_sort(elements.begin(), elements.end(), less);
        m_list.renumber();
    }

    // The first elements of the list put in the given order: they must be
    // the same elements.
    template <typename Element>
    void Reorder(const std::vector<Element *> &order)
    {
        std::copy(order.begin(), order.end(), m_list.items().begin());
        m_list.renumber();
    }

private:
    PlacedList<CSVGElement *, &CSVGElement::ListPlaces::selection> m_list;
};
