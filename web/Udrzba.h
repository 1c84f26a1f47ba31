// The upkeep of the disk caches (HTTP downloads, thumbnails, tree snapshots) as the rest
// of the program reaches it. The maintenance module installs itself here when it is made
// at start-up; until then the settings dialog offers no clean-up.
#pragma once

class iUdrzba {
public:
  virtual ~iUdrzba() = default;
  // Starts the clean-ups that are due; aProvestIhned starts every one now.
  virtual void ProvedUdrzbu(bool aProvestIhned) = 0;
  // Computes the next due times again after the settings changed.
  virtual void Init() = 0;
};

// The module in use; nullptr while there is none.
iUdrzba* Udrzba();
void NastavUdrzbu(iUdrzba* aUdrzba);
