C     Monte Carlo estimate of pi: points drawn uniformly in the unit
C     square, counted inside the quarter circle. The generator is the
C     minimal standard of Park and Miller (16807, modulus 2**31 - 1) by
C     Schrage's method, so that every compiler gives the same numbers.

C     Draws N points (N pairs, or N / 2 pairs and their antithetic
C     mirror images (1 - x, 1 - y) when IANTI is 1) from the generator
C     state ISEED and adds the number inside the circle to INSIDE.
      SUBROUTINE SAMPLE(N, IANTI, ISEED, INSIDE)
      INTEGER N, IANTI, ISEED, INSIDE, I
      DOUBLE PRECISION X, Y, UNIF
      IF (IANTI .EQ. 1) THEN
         DO 10 I = 1, N / 2
            X = UNIF(ISEED)
            Y = UNIF(ISEED)
            IF (X * X + Y * Y .LT. 1.0D0) INSIDE = INSIDE + 1
            IF ((1 - X)**2 + (1 - Y)**2 .LT. 1.0D0) INSIDE = INSIDE + 1
   10    CONTINUE
      ELSE
         DO 20 I = 1, N
            X = UNIF(ISEED)
            Y = UNIF(ISEED)
            IF (X * X + Y * Y .LT. 1.0D0) INSIDE = INSIDE + 1
   20    CONTINUE
      END IF
      END

C     The next number of the generator, in (0, 1); ISEED moves on.
      DOUBLE PRECISION FUNCTION UNIF(ISEED)
      INTEGER ISEED, IA, IM, IQ, IR, K
      PARAMETER (IA = 16807, IM = 2147483647, IQ = 127773, IR = 2836)
      K = ISEED / IQ
      ISEED = IA * (ISEED - K * IQ) - IR * K
      IF (ISEED .LT. 0) ISEED = ISEED + IM
      UNIF = DBLE(ISEED) / DBLE(IM)
      END
