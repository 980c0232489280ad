#pragma once

#include "svgelement.h"

#include <algorithm>
#include <vector>

// A list of items, each about one element of a document, in the order they
// were added; the element remembers its item's place (the member of its
// ListPlaces that Slot names), and the list checks that place against
// itself. Finding an element's item touches only the element and the item:
// operations on whole drawings ask about every element, and a table as large
// as the drawing would cost a cache miss each. An item taken out leaves a
// gap (an item of no element) that the next look at the list closes, all
// gaps in one pass. ElementOf(item) gives the item's element, null for a gap.
template <typename Item, uint32_t CSVGElement::ListPlaces::*Slot>
class PlacedList
{
public:
    // The element's item, or null.
    Item *find(const CSVGElement *element)
    {
        if (!element)
            return nullptr;
        const uint32_t place = element->Places().*Slot;
        return place < m_items.size() && ElementOf(m_items[place]) == element ? &m_items[place] : nullptr;
    }
    const Item *find(const CSVGElement *element) const
    {
        return const_cast<PlacedList *>(this)->find(element);
    }

    // Adds the item of an element not in the list yet.
    Item &add(Item item)
    {
        // Gaps are closed before they outnumber the items: taking out and
        // adding a drawing again and again, with no look between, keeps the
        // list as long as what it holds.
        if (m_items.size() >= 2 * m_count + 16)
            CloseGaps();
        ElementOf(item)->Places().*Slot = uint32_t(m_items.size());
        m_items.push_back(std::move(item));
        ++m_count;
        return m_items.back();
    }

    // False when the element had no item.
    bool remove(const CSVGElement *element)
    {
        Item *item = find(element);
        if (!item)
            return false;
        *item = Item();
        --m_count;
        return true;
    }

    void clear()
    {
        m_items.clear();
        m_count = 0;
    }

    size_t size() const { return m_count; }

    // The items in order, without gaps.
    std::vector<Item> &items() const
    {
        if (m_items.size() != m_count)
            CloseGaps();
        return m_items;
    }

    // After the items were put in another order.
    void renumber() const
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            ElementOf(m_items[i])->Places().*Slot = uint32_t(i);
    }

private:
    void CloseGaps() const
    {
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                     [](const Item &item) { return !ElementOf(item); }),
                      m_items.end());
        renumber();
    }

    mutable std::vector<Item> m_items;
    size_t m_count = 0;
};
