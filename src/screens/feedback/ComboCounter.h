#pragma once
// Counts merges that follow each other closely: each merge within the window of the one
// before it raises the combo by one, a merge after a longer pause starts again at 1.
class ComboCounter {
public:
    static constexpr float kWindowSeconds = 3.0f;

    // A merge at `now` (seconds); returns the combo it makes, 1 for a merge on its own.
    int OnMerge(float now) {
        count_ = count_ > 0 && now - last_ <= kWindowSeconds ? count_ + 1 : 1;
        last_ = now;
        return count_;
    }
    // Ends a combo whose window has passed by `now`; true on the call that ends it.
    bool Expire(float now) {
        if (count_ == 0 || now - last_ <= kWindowSeconds) return false;
        count_ = 0;
        return true;
    }
    void Reset() { count_ = 0; }
    int count() const { return count_; }

private:
    int count_ = 0;
    float last_ = 0;
};
