#pragma once
// One balance of the signed-in user (credits in hundredths of a credit,
// bonus credits, diamonds). Changed locally between server answers; the
// server's next balance list replaces it.

namespace Hall {

class UserAssetsItem {
 public:
  void Set(int value) { asset = value; }
  int Value() const { return asset; }
  // A negative delta spends.
  void Change(int delta) { asset += delta; }
  bool Enough(int value) const { return asset >= value; }

 private:
  int asset = 0;
};

}  // namespace Hall
