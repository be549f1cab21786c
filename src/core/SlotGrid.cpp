// Placeholder until the slot grid lands.
