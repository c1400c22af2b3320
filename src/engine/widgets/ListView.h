// A virtualised row or column. Each item is as long as its node turns out to be, so templates may differ and may fit
// their content; those not seen yet are guessed from the others. Where an item starts, and which item is at a place,
// take logarithmic time however long the list, so that a list of many thousand items costs a frame no more than a
// short one.
#pragma once

#include "base/Delegate.h"
#include "engine/widgets/VirtualView.h"

namespace engine {

// The items' lengths, as far as they are known, in a tree of partial sums.
class ItemLengths {
public:
    int Count() const { return static_cast<int>(m_lengths.size()); }
    // New items are not measured yet.
    void Resize(int count);
    // Negative until measured.
    float At(int index) const { return m_lengths[static_cast<std::size_t>(index)]; }
    void Set(int index, float length);
    // Along the first `count` items, each not measured counted as `guess` and each followed by `gap`.
    double Span(int count, double guess, double gap) const;
    // The most items from the start whose span stays within `reach`. Lengths and gap must not be negative.
    int CountWithin(double reach, double guess, double gap) const;

private:
    // 1-based: node i covers the items from i - (i & -i) to i - 1.
    double NodeSpan(int node, double guess, double gap) const;

    std::vector<float> m_lengths;
    std::vector<double> m_measured{0};
    std::vector<int> m_unmeasured{0};
};

class ListView : public VirtualView {
    VORLEK_COMPONENT(ListView, VirtualView);

public:
    using Provider = base::Delegate<Node*(int index)>;

    float spacing = 0;

    void Init(int count, Provider provider);

private:
    static void Describe(TypeBuilder<ListView> type);
    Node* Provide(int index) override { return m_provider(index); }
    void Fill() override;
    void OnCountChanged() override;
    float StartOf(int index) const override;

    float Guess() const;
    float LengthOf(int index) const;
    // Notes the item's true length, and answers by how much that exceeds what had been assumed.
    float Measure(int index, const Node* item);
    void Place(Node& item, float start) const;

    Provider m_provider;
    ItemLengths m_lengths;
    float m_guess = 0;
};

} // namespace engine
