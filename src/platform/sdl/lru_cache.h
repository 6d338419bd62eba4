// A bounded cache by string key that drops the least recently used entries first. Each entry has a
// cost (1, or its pixels); the total stays within the capacity, except that the newest entry is
// always kept.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace plat {

template <class Value>
class LruCache {
 public:
  explicit LruCache(size_t capacity) : capacity_(capacity) {}

  // The entry, now the most recently used, or nullptr.
  Value* Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Adds (or replaces) an entry and drops old ones over the capacity. The reference stays valid
  // until the next Insert.
  Value& Insert(const std::string& key, Value value, size_t cost = 1) {
    Erase(key);
    order_.push_front({key, std::move(value), cost});
    index_[key] = order_.begin();
    total_ += cost;
    while (total_ > capacity_ && order_.size() > 1) Erase(order_.back().key);
    return order_.front().value;
  }

  size_t Size() const { return order_.size(); }
  size_t TotalCost() const { return total_; }

 private:
  struct Entry {
    std::string key;
    Value value;
    size_t cost;
  };

  void Erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    auto entry = it->second;
    total_ -= entry->cost;
    index_.erase(it);  // before the list node, which may own `key`
    order_.erase(entry);
  }

  size_t capacity_;
  size_t total_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace plat
