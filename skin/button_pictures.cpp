/*
 * Keeps up to eight drawn button pictures, keyed by everything they are drawn from. A running use
 * counter stamps each hit and each new entry, so Make replaces the least recently used.
 */
#include "skin/button_pictures.h"

#include <cstring>

namespace {

bool SamePicture(const ButtonPictureKey& a, const ButtonPictureKey& b) {
    // The font is compared as raw bytes, and the text only up to textLength, so characters left
    // past that length never matter.
    return a.look == b.look && a.width == b.width && a.height == b.height && a.dpi == b.dpi &&
           a.alignment == b.alignment && a.hidePrefix == b.hidePrefix &&
           std::memcmp(&a.font, &b.font, sizeof(a.font)) == 0 && a.textLength == b.textLength &&
           std::memcmp(a.text.data(), b.text.data(), sizeof(wchar_t) * a.textLength) == 0;
}

}  // namespace

const Canvas* ButtonPictures::Find(const ButtonPictureKey& key) {
    for (Entry& entry : entries_) {
        if (!entry.picture || !SamePicture(entry.key, key)) continue;
        entry.lastUse = ++uses_;
        return &*entry.picture;
    }
    return nullptr;
}

const Canvas* ButtonPictures::Make(const ButtonPictureKey& key, HDC compatibleWith) {
    // Entries never used keep lastUse 0, so they are taken before any used one.
    Entry* oldest = &entries_[0];
    for (Entry& entry : entries_) {
        if (entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    oldest->picture.reset();
    oldest->picture.emplace(compatibleWith, key.width, key.height);
    if (!*oldest->picture) {
        oldest->picture.reset();
        return nullptr;
    }
    oldest->key = key;
    oldest->lastUse = ++uses_;
    return &*oldest->picture;
}
