#pragma once
// Matches items against an expected sequence, one at a time; a wrong item starts it over.
#include <cstddef>
#include <deque>
#include <vector>

namespace Brisolen::Generic {

template <class T>
class CSequence {
public:
    CSequence() = default;
    explicit CSequence(const std::vector<T>& sequences) { AddSequences(sequences); }

    // Appends to the whole sequence and to what is still expected.
    void AddSequence(const T& sequence) {
        m_initialSequences.push_back(sequence);
        m_sequences.push_back(sequence);
    }
    // The whole sequence := the items, then ResetSequences.
    void AddSequences(const std::vector<T>& sequences) {
        m_initialSequences = sequences;
        ResetSequences();
    }
    // Expects the whole sequence again from its start; returns it.
    const std::vector<T>& ResetSequences() {
        m_sequences.assign(m_initialSequences.begin(), m_initialSequences.end());
        return m_initialSequences;
    }
    // false when nothing is expected; true (and the head is taken) when seq is the expected
    // head; otherwise the sequence starts over and false (seq is not tried against the start).
    bool IsMatchPeek(const T& seq) {
        if (m_sequences.empty()) return false;
        if (Compare(m_sequences.front(), seq)) {
            m_sequences.pop_front();
            return true;
        }
        ResetSequences();
        return false;
    }
    // Removes and returns the head, or T{} when nothing is expected.
    T DequeueSequence() {
        if (m_sequences.empty()) return T{};
        T head = std::move(m_sequences.front());
        m_sequences.pop_front();
        return head;
    }
    // Number of items still expected.
    std::size_t Count() const { return m_sequences.size(); }
    void ClearAll() {
        m_sequences.clear();
        m_initialSequences.clear();
    }
    const std::vector<T>& GetInitialSequences() const { return m_initialSequences; }
    static bool Compare(const T& x, const T& y) { return x == y; }

private:
    std::deque<T> m_sequences;          // what is still expected
    std::vector<T> m_initialSequences;  // the whole expected sequence
};

}  // namespace Brisolen::Generic
