#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

// A map from pointers to values in one flat table (open addressing, linear
// probing). The operations on whole drawings ask it about every element:
// a table of 100,000 nodes allocated one by one, as the standard hash
// containers keep them, no longer fits the processor's caches and costs an
// allocation per element; this one is a single block a few times smaller.
// Keys are never null.
template <typename Key, typename Value>
class PointerMap
{
public:
    PointerMap() = default;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    bool contains(const Key *key) const { return Find(key) != nullptr; }

    // The value of the key, or null when the key is not in the map.
    Value *find(const Key *key) { return const_cast<Value *>(Find(key)); }
    const Value *find(const Key *key) const { return Find(key); }

    // The key's value, added as given when the key was not there; true
    // when it was added.
    std::pair<Value *, bool> insert(const Key *key, Value value = Value())
    {
        if ((m_size + 1) * 2 > m_slots.size())
            Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        size_t i = Home(key);
        for (; m_slots[i].key; i = Next(i)) {
            if (m_slots[i].key == key)
                return {&m_slots[i].value, false};
        }
        m_slots[i] = {key, std::move(value)};
        ++m_size;
        return {&m_slots[i].value, true};
    }

    Value &operator[](const Key *key) { return *insert(key).first; }

    bool erase(const Key *key)
    {
        if (m_slots.empty())
            return false;
        size_t hole = Home(key);
        for (; m_slots[hole].key != key; hole = Next(hole)) {
            if (!m_slots[hole].key)
                return false;
        }
        // The entries after the hole that probed past it move back into it,
        // so that every key stays reachable from its home slot.
        for (size_t i = Next(hole); m_slots[i].key; i = Next(i)) {
            const size_t home = Home(m_slots[i].key);
            const bool reachable = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (reachable)
                continue;
            m_slots[hole] = std::move(m_slots[i]);
            hole = i;
        }
        m_slots[hole] = Slot();
        --m_size;
        return true;
    }

    void clear()
    {
        m_slots.clear();
        m_slots.shrink_to_fit();
        m_size = 0;
    }

    void reserve(size_t count)
    {
        size_t slotCount = 16;
        while (slotCount < count * 2)
            slotCount *= 2;
        if (slotCount > m_slots.size())
            Rehash(slotCount);
    }

private:
    struct Slot
    {
        const Key *key = nullptr;
        Value value = Value();
    };

    size_t Home(const Key *key) const
    {
        // Fibonacci hashing: the high bits of the product spread the
        // aligned addresses of the elements over the table.
        return size_t((uint64_t(uintptr_t(key)) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    const Value *Find(const Key *key) const
    {
        if (m_slots.empty())
            return nullptr;
        for (size_t i = Home(key); m_slots[i].key; i = Next(i)) {
            if (m_slots[i].key == key)
                return &m_slots[i].value;
        }
        return nullptr;
    }

    void Rehash(size_t slotCount)
    {
        std::vector<Slot> old(slotCount);
        old.swap(m_slots);
        m_shift = 64;
        for (size_t n = slotCount; n > 1; n /= 2)
            --m_shift;
        for (Slot &slot : old) {
            if (!slot.key)
                continue;
            size_t i = Home(slot.key);
            while (m_slots[i].key)
                i = Next(i);
            m_slots[i] = std::move(slot);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_size = 0;
    int m_shift = 64;
};

// A set of pointers in one flat table.
template <typename Key>
class PointerSet
{
public:
    PointerSet() = default;
    template <typename Iterator>
    PointerSet(Iterator first, Iterator last)
    {
        m_map.reserve(size_t(std::distance(first, last)));
        for (; first != last; ++first)
            insert(*first);
    }

    size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }
    bool contains(const Key *key) const { return m_map.contains(key); }
    // True when the key was not in the set yet.
    bool insert(const Key *key) { return m_map.insert(key).second; }
    bool erase(const Key *key) { return m_map.erase(key); }
    void clear() { m_map.clear(); }
    void reserve(size_t count) { m_map.reserve(count); }

private:
    struct Nothing
    {
    };
    PointerMap<Key, Nothing> m_map;
};
